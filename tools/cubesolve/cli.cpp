/*
 * Turns command-line arguments into a cube, solves it and writes the answer in a chosen format.
 * Run has ReadArguments build a Request, ReadCube makes a Grid from it, SolveGrid fills a Report,
 * and the format's writer turns that into text; help, batches and random-state scrambles branch
 * off before ReadCube. Parsers hand back a Parsed with either a value or an error message, which
 * Run turns into a refusal. The exit code travels in the Report, and AddShortSolution may replace
 * it, so that call has to follow SolveGrid.
 */
#include "cli.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>
#include <random>
#include <system_error>

#include "cube/move.h"
#include "cube/notation.h"
#include "cube/pieces.h"
#include "cube/scramble.h"
#include "cube/turns.h"
#include "cube/validation.h"
#include "platform/memory_services.h"
#include "platform/text_encoding.h"
#include "shortsolve/random_state_scramble.h"
#include "shortsolve/short_solver.h"
#include "solver/solver.h"

namespace cubesolve {
namespace {

using notation::kColourLetters;
using notation::kColourNames;

// Facelet strings: segments in the order U R F D L B (notation::kUrfdlbFaces
// the face each reads), and a sticker's letter that of the face whose centre
// has its colour in the standard scheme.
constexpr std::string_view kFaceletOrder = notation::kUrfdlbLetters;
// Inverts kSolvedFaceColours at compile time: the index is a colour, the entry the letter of the
// face that wears it when solved. It relies on the six colours being distinct and within 0 to 5; a
// repeated one would overwrite one entry and leave another a zero character.
constexpr std::array<char, 6> kFaceLetterOfColour = [] {
  std::array<char, 6> letters{};
  for (int face = 0; face < 6; ++face)
    letters[static_cast<size_t>(kSolvedFaceColours[static_cast<size_t>(face)])] =
        notation::kFaceLetters[static_cast<size_t>(face)];
  return letters;
}();

// 1048576 bytes. ReadStandardInput asks for one byte more than this to tell an input that just
// fits from one that is too long.
constexpr size_t kMaxInput = 1 << 20;

// Takes a char of any value and ignores the locale, whereas std::isspace is undefined for a
// negative char.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Changes ASCII letters only. Other bytes come back as they are, so a byte of a multi-byte
// character fails the alphabet lookup in ReadLetters instead of turning into a letter.
char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A character for a message, quoted and escaped: 'X', '\x1b'.
std::string Shown(char c) {
  std::string shown = "'";
  // The limit of 1 equals the length passed, so Escaped adds no dots here.
  shown += Escaped(std::string_view(&c, 1), 1);
  shown += '\'';
  return shown;
}

}  // namespace

// Keeps a message on one printable line whatever bytes the user gave. The limit counts bytes of
// the input, not of the result: one byte can become four characters, as 0x1b becomes \x1b (high
// half 1, low half 11, which is 'b').
std::string Escaped(std::string_view text, size_t limit) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (size_t i = 0; i < text.size() && i < limit; ++i) {
    // Where char is signed, a byte from 0x80 up would be negative and index kHex out of range; the
    // unsigned copy keeps both halves within 0 to 15.
    const auto byte = static_cast<unsigned char>(text[i]);
    // A backslash is doubled so that a typed \x1b cannot be confused with the escape of a real
    // control byte.
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      shown += static_cast<char>(byte);
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  }
  // A text of exactly `limit` bytes is shown whole, without dots.
  if (text.size() > limit) shown += "...";
  return shown;
}

namespace {

// The range test comes before the lookup because a grid may hold a value that is no colour; that
// value is then shown as a number.
std::string ColourName(int32_t colour) {
  if (notation::IsColour(colour)) return kColourNames[colour];
  return "no colour (" + std::to_string(colour) + ")";
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) text += separator;
    text += parts[i];
  }
  return text;
}

// N is 2 for an edge and 3 for a corner; the sticker names follow the order in which the slot
// lists them.
template <size_t N>
std::string SlotName(const std::array<notation::Facelet, N>& slot) {
  std::vector<std::string> names;
  for (const auto& f : slot) names.push_back(notation::StickerName(f));
  return Join(names, "/");
}

template <size_t N>
std::string ColoursName(const std::array<int32_t, N>& colours) {
  std::vector<std::string> names;
  for (int32_t c : colours) names.push_back(ColourName(c));
  return Join(names, "-");
}

// Zero falls through to the general form, "0 times".
std::string Times(int n) {
  if (n == 1) return "once";
  if (n == 2) return "twice";
  return std::to_string(n) + " times";
}

// Reads 54 letters of `alphabet` (either case); letter k of the alphabet is
// value k. `place(n)` names the sticker of letter n (0-based).
template <typename Place>
Parsed<std::array<int32_t, 54>> ReadLetters(std::string_view text, std::string_view alphabet,
                                            std::string_view what, Place place) {
  Parsed<std::array<int32_t, 54>> result;
  std::array<int32_t, 54> values{};
  size_t n = 0;
  for (char c : text) {
    // Whitespace is skipped before counting, so the position in a message is that of the letter
    // among the letters, not of the byte in the text.
    if (IsSpace(c)) continue;
    const size_t k = alphabet.find(Upper(c));
    if (k == std::string_view::npos) {
      std::string spelled;
      for (char a : alphabet) spelled += (spelled.empty() ? "" : " ") + std::string(1, a);
      // `place` is asked only for n below 54, as a further letter has no sticker to name. The
      // position counts from 1 while n counts from 0.
      result.error = "bad " + std::string(what) + " " + Shown(c) + " at position " +
                     std::to_string(n + 1) + (n < 54 ? " (" + place(n) + ")" : std::string()) +
                     ": expected one of " + spelled;
      return result;
    }
    // Letters past the 54th are still checked and counted but not stored, so the array is not
    // overrun and the message below can give the true number: 60 good letters report "got 60".
    if (n < 54) values[n] = static_cast<int32_t>(k);
    ++n;
  }
  if (n != 54) {
    result.error = "expected 54 " + std::string(what) + "s, got " + std::to_string(n);
    return result;
  }
  result.value = values;
  return result;
}

}  // namespace

// A letter's index in kColourLetters is used directly as its colour number, so the order of that
// alphabet must match the numbering of the colours. Letter n belongs to face n / 9, sticker n % 9:
// n = 13 is sticker 4, the centre, of face 1.
Parsed<Grid> ParseColourLetters(std::string_view text) {
  Parsed<Grid> result;
  auto letters = ReadLetters(text, kColourLetters, "colour letter", [](size_t n) {
    return notation::StickerName({static_cast<int>(n / 9), static_cast<int>(n % 9)});
  });
  if (!letters) {
    result.error = letters.error;
    return result;
  }
  Grid grid{};
  for (size_t n = 0; n < 54; ++n) grid[n / 9][n % 9] = (*letters.value)[n];
  result.value = grid;
  return result;
}

// Walks the faces and stickers in the order in which ParseColourLetters reads them.
std::string ToColourLetters(const Grid& grid) {
  std::string text;
  for (const auto& face : grid)
    for (int32_t c : face) text += notation::ColourLetter(c);
  return text;
}

// Two lookups are at work: the position picks the face being filled, the letter picks the face
// whose solved colour the sticker gets. For n = 20 the segment is 20 / 9 = 2, which is F, and the
// sticker 20 % 9 = 2, named F3 in messages since facelets count from 1.
Parsed<Grid> ParseFacelets(std::string_view text) {
  Parsed<Grid> result;
  auto letters = ReadLetters(text, kFaceletOrder, "facelet letter", [](size_t n) {
    return std::string(1, kFaceletOrder[n / 9]) + std::to_string(n % 9 + 1) + ", " +
           notation::StickerName({notation::kUrfdlbFaces[n / 9], static_cast<int>(n % 9)});
  });
  if (!letters) {
    result.error = letters.error;
    return result;
  }
  Grid grid{};
  for (size_t n = 0; n < 54; ++n) {
    // The value read is an index into U R F D L B, not a face number of the grid, hence the step
    // through kUrfdlbFaces before the colour is looked up.
    const int face = notation::kUrfdlbFaces[static_cast<size_t>((*letters.value)[n])];
    grid[notation::kUrfdlbFaces[n / 9]][n % 9] = kSolvedFaceColours[static_cast<size_t>(face)];
  }
  result.value = grid;
  return result;
}

// A sticker without a colour becomes '?', which keeps the later facelets in their places and keeps
// kFaceLetterOfColour from being indexed out of range.
std::string ToFacelets(const Grid& grid) {
  std::string text;
  for (int face : notation::kUrfdlbFaces)
    for (int32_t c : grid[face])
      text += notation::IsColour(c) ? kFaceLetterOfColour[static_cast<size_t>(c)] : '?';
  return text;
}

// Gives an empty text for a reading without a fault, so ReadCube asks only after ok() is false.
// The token comes from the user and is escaped and cut at 20 bytes before it goes into a message.
std::string ScrambleFault(const notation::Reading& reading) {
  const std::string move =
      "move " + std::to_string(reading.position) + ", '" + Escaped(reading.token, 20) + "', ";
  const std::string faceTurns = ": use face turns F R B L U D, each alone, with ' or with 2";
  switch (reading.fault) {
    case notation::Fault::kNone:
      return "";
    case notation::Fault::kEmpty:
      return "the scramble holds no move";
    case notation::Fault::kLowerCase:
      return move + "is a wide turn (a lower-case letter turns two layers)" + faceTurns +
             ", in capitals";
    case notation::Fault::kWideTurn:
      return move + "is a wide turn (it turns more than one layer)" + faceTurns;
    case notation::Fault::kRotation:
      return move + "turns the whole cube" + faceTurns;
    case notation::Fault::kSliceMove:
      return move + "turns a middle layer" + faceTurns;
    case notation::Fault::kNotAMove:
      // Leaves the switch for the general message below, which also gives the function a return on
      // the path after the switch.
      break;
  }
  return "unknown move token '" + Escaped(reading.token, 20) + "' (move " +
         std::to_string(reading.position) + "): expected F R B L U D, each alone, with ' or with 2";
}

// The seed is the only source of randomness, so the same seed and length give the same moves; that
// is what makes the printed --seed repeat a run.
std::vector<notation::Move> RandomScramble(uint64_t seed, int length) {
  RandomSource random(seed);
  return scramble::RandomMoves(random, length);
}

// Explains why a grid is no set of real pieces, or gives an empty text when it is one. It goes
// from coarse to fine: colour counts first, and only when those are right the edges and corners.
std::string DescribeColourSet(const Grid& grid) {
  ColourSetValidation validation;
  // This call has to come first: the counts read below belong to the same validation object.
  if (validation.IsValid(grid)) return "";
  std::vector<std::string> parts;
  int uncoloured = 0;
  for (const auto& face : grid)
    for (int32_t c : face)
      if (c < 0 || c >= 6) ++uncoloured;
  // With one sticker of one colour entered as another, two parts result: one colour appears 8
  // times and the other 10 times.
  for (int c = 0; c < 6; ++c)
    if (validation.count[c] != 9)
      parts.push_back(std::string(kColourNames[c]) + " appears " + Times(validation.count[c]));
  if (uncoloured) parts.push_back(std::to_string(uncoloured) + " stickers have no colour");
  // Wrong counts end the description here, since they would also make pieces look absent or
  // doubled and bury the real cause under their effects.
  if (!parts.empty()) return Join(parts, ", ") + " (every colour must appear 9 times)";

  // From here on each colour appears nine times, so the fault lies in how colours meet on the
  // pieces. Every real edge and corner should be found once; a count of 0 or above 1 is reported,
  // a count of 1 is passed over.
  const validation::ClassCensus census = validation::TakeCensus(grid);
  for (size_t k = 0; k < validation::kEdgeClasses.size(); ++k) {
    const auto& e = validation::kEdgeClasses[k];
    const std::string name = "edge " + ColoursName(std::array<int32_t, 2>{e.a, e.b});
    if (census.edges[k] == 0) parts.push_back(name + " is missing");
    if (census.edges[k] > 1) parts.push_back(name + " appears " + Times(census.edges[k]));
  }
  for (size_t k = 0; k < validation::kCornerClasses.size(); ++k) {
    const auto& c = validation::kCornerClasses[k];
    const std::string name = "corner " + ColoursName(std::array<int32_t, 3>{c.a, c.b, c.c});
    if (census.corners[k] == 0) parts.push_back(name + " is missing");
    if (census.corners[k] > 1) parts.push_back(name + " appears " + Times(census.corners[k]));
  }
  // These are slots whose colours match no real edge at all, such as two stickers of the same
  // colour. They add to the list of absent pieces and tell where to look on the cube.
  for (size_t s = 0; s < validation::kEdgeSlots.size(); ++s)
    if (census.edgeSlotUnmatched[s])
      parts.push_back("the edge at " + SlotName(validation::kEdgeSlots[s]) + " shows " +
                      ColoursName(pieces::ColoursAt(grid, validation::kEdgeSlots[s])) +
                      ", which no edge has");
  for (size_t s = 0; s < validation::kCornerSlots.size(); ++s)
    if (census.cornerSlotUnmatched[s])
      parts.push_back("the corner at " + SlotName(validation::kCornerSlots[s]) + " shows " +
                      ColoursName(pieces::ColoursAt(grid, validation::kCornerSlots[s])) +
                      ", which no corner has");
  return Join(parts, "; ");
}

// Expects the diagnosis of this very grid. A fault of the centres returns at once, because flips,
// twists and swaps are judged against the centres and would mean little beside it; otherwise each
// broken invariant adds its own part.
std::string DescribeUnsolvable(const Grid& grid, const Diagnosis& d) {
  std::vector<std::string> parts;
  if (d.centresTurned) {
    // The pieces are fine or not in the frame the centres give; the first
    // thing to say is how to hold the cube, and nothing about its pieces.
    std::string held = "the cube is held another way: its centres are the standard scheme turned ";
    held += "as a whole (the GREEN centre is on the ";
    held += notation::kFaceNames[d.greenCentreFace];
    held += " face, the YELLOW one on the ";
    held += notation::kFaceNames[d.yellowCentreFace];
    held += " face); hold it with GREEN in front and YELLOW on top and enter it again";
    return held;
  }
  if (!d.centresStandard) {
    std::vector<std::string> wrong;
    // Sticker 4 is the middle one of the nine, so only faces whose centre differs from the scheme
    // are listed.
    for (int face = 0; face < 6; ++face)
      if (grid[face][4] != kSolvedFaceColours[face]) {
        std::string shows = notation::kFaceNames[face];
        shows += " shows ";
        shows += ColourName(grid[face][4]);
        wrong.push_back(shows);
      }
    std::string centres =
        "the centres are not in the standard scheme (Front GREEN, Right ORANGE, Back BLUE, "
        "Left RED, Top YELLOW, Bottom WHITE): ";
    centres += Join(wrong, ", ");
    centres += ", and no way of holding the cube brings them to it";
    return centres;
  }
  // Several invariants can be broken together, and their parts are joined with "; ".
  for (Invariant invariant : d.broken) {
    switch (invariant) {
      case Invariant::kFlippedEdge:
        // The parity is what matters: two flipped edges can be put right by turns, one or three
        // cannot. With three flipped edges the text reads "3 edges flipped, an odd number".
        parts.push_back("an edge is flipped (" + std::to_string(d.flippedEdges) +
                        (d.flippedEdges == 1 ? " edge" : " edges") + " flipped, an odd number)");
        break;
      case Invariant::kTwistedCorner:
        // Face turns keep the sum of the corner twists divisible by 3, so a remainder of 1 or 2
        // shows that a corner was turned in place.
        parts.push_back("a corner is twisted (the corner twists add up to " +
                        std::to_string(d.cornerTwist) + " mod 3, not 0)");
        break;
      case Invariant::kSwappedPieces:
        parts.push_back(
            "two pieces are swapped (the corner and the edge permutations differ in parity)");
        break;
      case Invariant::kMirroredCorner:
        // One broken invariant can give several parts here, one for each corner in mirror order.
        for (int slot : d.mirroredCorners)
          parts.push_back("the corner at " + SlotName(pieces::kCorners[slot]) +
                          " shows its colours in mirror order");
        break;
    }
  }
  return Join(parts, "; ");
}

// Solves layer by layer and reports each failure through exitCode and error. A solved cube leaves
// exitCode untouched, so the default in Report has to mean solved.
Report SolveGrid(const Grid& grid) {
  Report report;
  report.grid = grid;
  report.valid = ColourSetValidation().IsValid(grid);
  // Diagnosed before the checks so that the early returns below also carry the diagnosis, which
  // FormatJson writes for cubes that fail.
  report.diagnosis = Diagnose(grid);
  // Impossible colours are reported before unsolvable pieces, since flips and twists say little
  // when the pieces themselves are not a full set.
  if (!report.valid) {
    report.exitCode = kImpossibleColours;
    report.error = "impossible colour set: " + DescribeColourSet(grid);
    return report;
  }
  if (!report.diagnosis.solvable) {
    report.exitCode = kUnsolvable;
    report.error = "unsolvable cube: " + DescribeUnsolvable(grid, report.diagnosis);
    return report;
  }
  // The solver gets a cube of its own. report.grid keeps the cube as entered, which
  // AddShortSolution solves and the JSON shows as facelets.
  MovesTest solver;
  solver.cube = grid;
  const method::Solution solution = solver.Solve();
  report.text = method::Write(solution);
  // The moves of every step in order; they are in the cube's own frame.
  for (const auto& set : solution.sets)
    for (const method::Step& step : set)
      for (const notation::Move& move : step.moves)
        report.moves.emplace_back(notation::TokenOf(move));
  // Both conditions must hold before the report counts as solved. The text and the moves are
  // already stored by now, so a JSON report of an unfinished solve still carries them.
  report.solved = !solver.notSolvable && solver.IsStep5Layer3Complete();
  if (!report.solved) {
    report.exitCode = kUnsolvable;
    report.error = "unsolvable cube: the solver could not finish it";
  }
  return report;
}

namespace {

// The time limit is set only below 20 moves and is at least the budget: a maximum of 18 with no
// budget gives 10000 ms, with a budget of 15000 ms it gives 15000 ms. From 20 moves up the default
// limit stays.
shortsolve::Limits LimitsOf(const ShortRequest& request) {
  shortsolve::Limits options;
  options.maxLength = request.maxLength;
  options.budgetMs = request.budgetMs;
  // Below 20 moves a solution may not exist, and ruling one out takes long.
  if (request.maxLength < 20) options.timeLimitMs = std::max(10000.0, request.budgetMs);
  return options;
}

// A search that timed out proves nothing, so it says "found within 10000 ms"; one that ran to its
// end may say that no such solution "exists". The limit is worked out again by LimitsOf so that
// the number shown is the one the search had.
std::string NoShortSolution(const ShortRequest& request, const shortsolve::ShortSolution& s) {
  return "no solution of at most " + std::to_string(request.maxLength) + " moves " +
         (s.search.timedOut ? "found within " +
                                  std::to_string(static_cast<long>(LimitsOf(request).timeLimitMs)) +
                                  " ms"
                            : "exists");
}

}  // namespace

// Needs a report that SolveGrid has filled, as it decides by its exit code and diagnosis. A report
// that failed for a reason the short solver cannot overcome keeps its code and message.
void AddShortSolution(Report& report, const ShortRequest& request,
                      const shortsolve::ShortSolver& solver) {
  // Set before any return, so that the JSON has its short and shortLength entries even when no
  // search was made.
  report.shortAsked = true;
  // The short solver also takes a cube held another way, as it is held.
  const Diagnosis& d = report.diagnosis;
  // The one failure that still goes on to the search: the centres are only turned as a whole and
  // no invariant is broken, so the cube can be solved as it is held.
  const bool turned = report.exitCode == kUnsolvable && d.centresTurned && d.broken.empty();
  if (report.exitCode != kSolved && !turned) return;
  const shortsolve::ShortSolution s = solver.Solve(report.grid, LimitsOf(request));
  if (s.solved()) {
    // Only the exit code and message are taken back. What SolveGrid stored for solved, text and
    // moves stays, so the JSON of such a cube can give exit code 0 without a layer-by-layer
    // solution.
    if (turned) {
      report.exitCode = kSolved;
      report.error.clear();
    }
    report.shortFound = true;
    report.shortMoves = s.Notation();
    report.shortLength = s.length();
    return;
  }
  // This also replaces the success of SolveGrid: a cube solved layer by layer but without a
  // solution within --max-length ends with this code, while its long solution stays in the report.
  report.exitCode = kNoShortSolution;
  report.error = NoShortSolution(request, s);
}

namespace {

// One line of a batch as a cube: a facelet string when every letter is one
// of U R F D L B, else colour letters.
Parsed<Grid> ParseBatchCube(std::string_view line) {
  // The two alphabets share only R and B, so a single other letter decides. A line with any
  // character outside URFDLB is read as colour letters, and its message then names that alphabet.
  bool facelets = true;
  for (char c : line) {
    // The carriage return is skipped because lines are split at the newline alone, which leaves it
    // at the end of each line of a file with CRLF endings.
    if (c == ' ' || c == '\t' || c == '\r') continue;
    const char upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (std::string_view("URFDLB").find(upper) == std::string_view::npos) facelets = false;
  }
  return facelets ? ParseFacelets(line) : ParseColourLetters(line);
}

// What a batch line gets: the solution, or the exit code and message.
struct BatchAnswer {
  int code = kSolved;
  // `moves` stays empty when the code is not kSolved; RunShortBatch writes it all the same, so
  // output lines keep step with the cubes.
  std::string moves, error;
};

// Goes straight to the short solver, without the layer-by-layer solve of SolveGrid. The solver is
// passed in because building its tables for each line would cost far more than once for the batch.
BatchAnswer SolveBatchCube(std::string_view line, const ShortRequest& request,
                           const shortsolve::ShortSolver& solver) {
  BatchAnswer answer;
  const Parsed<Grid> grid = ParseBatchCube(line);
  if (!grid) {
    answer.code = kBadInput;
    answer.error = grid.error;
    return answer;
  }
  const shortsolve::ShortSolution s = solver.Solve(*grid.value, LimitsOf(request));
  // Gives each outcome the same exit code and wording that a single cube gets, using the diagnosis
  // the solver already made.
  switch (s.outcome) {
    case shortsolve::Outcome::kSolved:
      answer.moves = s.Notation();
      break;
    case shortsolve::Outcome::kImpossibleColours:
      answer.code = kImpossibleColours;
      answer.error = "impossible colour set: " + DescribeColourSet(*grid.value);
      break;
    case shortsolve::Outcome::kUnsolvable:
      answer.code = kUnsolvable;
      answer.error = "unsolvable cube: " + DescribeUnsolvable(*grid.value, s.diagnosis);
      break;
    case shortsolve::Outcome::kNotFound:
      answer.code = kNoShortSolution;
      answer.error = NoShortSolution(request, s);
      break;
  }
  return answer;
}

// A batch line is a cube: far shorter than this.
constexpr size_t kMaxBatchLine = 4096;

}  // namespace



// The result includes the surrounding quotes, since callers put it directly after a colon or into
// an array.
std::string JsonString(std::string_view text) {
  std::string out;
  engine::AppendJsonString(out, text);
  return out;
}

std::string FormatMoves(const Report& report) {
  return Join(report.moves, " ") + "\n";
}

// Builds the object by hand in a fixed order. Some keys come only when they apply: the centres'
// faces for a turned cube, scramble and error when not empty, short and shortLength when asked
// for.
std::string FormatJson(const Report& r) {
  const auto boolean = [](bool b) { return b ? "true" : "false"; };
  std::string json = "{";
  json += "\"valid\":" + std::string(boolean(r.valid));
  json += ",\"solvable\":" + std::string(boolean(r.diagnosis.solvable));
  json += ",\"solved\":" + std::string(boolean(r.solved));
  json += ",\"text\":" + JsonString(r.text);
  json += ",\"moves\":" + JsonString(Join(r.moves, " "));
  json += ",\"moveCount\":" + std::to_string(r.moves.size());
  const Diagnosis& d = r.diagnosis;
  // Each name is quoted on its own and the list then joined with bare commas, so an empty list
  // becomes [].
  std::vector<std::string> broken, mirrored;
  for (Invariant i : d.broken) broken.push_back(JsonString(InvariantId(i)));
  for (int slot : d.mirroredCorners)
    mirrored.push_back(JsonString(SlotName(pieces::kCorners[slot])));
  json += ",\"diagnosis\":{\"centresStandard\":" + std::string(boolean(d.centresStandard));
  json += ",\"broken\":[" + Join(broken, ",") + "]";
  json += ",\"flippedEdges\":" + std::to_string(d.flippedEdges);
  json += ",\"cornerTwist\":" + std::to_string(d.cornerTwist);
  json += ",\"cornerParityOdd\":" + std::string(boolean(d.cornerParityOdd));
  json += ",\"edgeParityOdd\":" + std::string(boolean(d.edgeParityOdd));
  json += ",\"mirroredCorners\":[" + Join(mirrored, ",") + "]";
  json += ",\"centresTurned\":" + std::string(boolean(d.centresTurned));
  // The two face numbers are used as indexes only under this flag, as in DescribeUnsolvable.
  if (d.centresTurned) {
    json += ",\"greenCentre\":" + JsonString(notation::kFaceNames[d.greenCentreFace]);
    json += ",\"yellowCentre\":" + JsonString(notation::kFaceNames[d.yellowCentreFace]);
  }
  json += "}";
  json += ",\"facelets\":" + JsonString(ToFacelets(r.grid));
  if (!r.scramble.empty()) json += ",\"scramble\":" + JsonString(r.scramble);
  if (!r.error.empty()) json += ",\"error\":" + JsonString(r.error);
  if (r.shortAsked) {
    json += ",\"short\":" + JsonString(r.shortMoves);
    // null keeps "none found" apart from a solution of length 0, which an empty short text alone
    // would not.
    json += ",\"shortLength\":" + (r.shortFound ? std::to_string(r.shortLength) : "null");
  }
  json += ",\"exitCode\":" + std::to_string(r.exitCode);
  return json + "}\n";
}

// Holds no cube, as none was read. The exit code is fixed to the one that Run returns for every
// refusal.
std::string FormatJsonRefusal(std::string_view error) {
  return "{\"error\":" + JsonString(error) + ",\"exitCode\":" + std::to_string(kBadInput) + "}\n";
}

// The first entry is the default, because ReadArguments falls back on the front of the list, so
// the order matters. The bool lets Run write the format for a cube that failed; the last function,
// where there is one, writes a refusal to standard output.
std::vector<OutputFormat> StandardFormats() {
  return {
      {"--text", "the solution text, exactly as the app stores it (the default)",
       [](const Report& r) { return r.text; }, false, nullptr},
      {"--moves", "the whole solution as one move sequence on one line",
       [](const Report& r) { return FormatMoves(r); }, false, nullptr},
      {"--json",
       "a JSON object: valid, solvable, solved, text, moves, moveCount, diagnosis, "
       "facelets, scramble, error, exitCode; also written for a cube that fails (exit 3 or 4) "
       "and, as an object of error and exitCode only, for input that is refused (exit 2)",
       [](const Report& r) { return FormatJson(r); }, true,
       [](std::string_view error) { return FormatJsonRefusal(error); }},
  };
}

std::string HelpText(const std::vector<OutputFormat>& formats) {
  std::string text =
      "Usage: cubesolve [FORMAT] CUBE\n"
      "Solves a 3x3x3 cube layer by layer, as the Cube Tutor app does.\n"
      "\n"
      "CUBE, one of:\n"
      "  LETTERS             54 colour letters R B G Y O W (RED BLUE GREEN YELLOW ORANGE\n"
      "                      WHITE, either case, whitespace allowed): Front stickers 0-8, then\n"
      "                      Right, Back, Left, Top, Bottom. Stickers are numbered row by row\n"
      "                      as seen from outside: side faces with Top up, Top from above\n"
      "                      with Back at the top, Bottom from below with Front at the top.\n"
      "                      The centres must be Front GREEN, Right ORANGE, Back BLUE,\n"
      "                      Left RED, Top YELLOW, Bottom WHITE.\n"
      "  --scramble MOVES    the solved cube turned by MOVES as a scrambler holds it, with\n"
      "                      WHITE on top and GREEN in front (so U turns the WHITE face and\n"
      "                      R the RED one), then held as above, YELLOW on top; the app's\n"
      "                      Type a scramble gives the same cube. Face turns F R B L U D,\n"
      "                      each alone (clockwise quarter turn), with ' (counter-clockwise)\n"
      "                      or with 2 (half turn), separated by whitespace or commas, or\n"
      "                      written together. Lower-case letters (wide turns), Rw, x y z\n"
      "                      and M E S are refused.\n"
      "  --facelets STRING   a 54-letter URFDLB facelet string: faces Up, Right, Front, Down,\n"
      "                      Left, Back, each read row by row in the usual net (U seen from\n"
      "                      above with B at the top, D from below with F at the top, the\n"
      "                      sides with U at the top). These are exactly the views of the\n"
      "                      sticker numbering above, so U1-U9 are Top 0-8, R1-R9 Right 0-8,\n"
      "                      F Front, D Bottom, L Left and B Back. A letter names the face\n"
      "                      whose centre has that colour: U YELLOW, R ORANGE, F GREEN,\n"
      "                      D WHITE, L RED, B BLUE.\n"
      "  --random [--seed N] a random scramble of 25 moves, as --scramble reads it (written\n"
      "                      to standard error).\n"
      "  -                   in place of LETTERS, or as the value of --scramble or\n"
      "                      --facelets: read the cube from standard input.\n"
      "\n"
      "FORMAT, one of:\n";
  // Each format's help, wrapped to the width of the lines above.
  for (const OutputFormat& f : formats) {
    std::string line = "  " + f.flag;
    // Pads the flag to column 22, where the help begins. "  --text" has 8 characters and gets 14
    // spaces; a flag too long for the column still gets one.
    line.resize(std::max<size_t>(line.size() + 1, 22), ' ');
    size_t pos = 0;
    bool first = true;
    while (pos < f.help.size()) {
      size_t end = f.help.find(' ', pos);
      if (end == std::string::npos) end = f.help.size();
      const std::string word = f.help.substr(pos, end - pos);
      // A word is moved to a new line when it would pass column 88. `first` keeps a word longer
      // than the line from being wrapped again and again: it is placed alone instead.
      if (!first && line.size() + 1 + word.size() > 88) {
        text += line + "\n";
        line = std::string(22, ' ');
        first = true;
      }
      line += (first ? "" : " ") + word;
      first = false;
      // Steps over the space just found. After the last word `end` is the size of the text, so
      // this goes past it and ends the loop.
      pos = end + 1;
    }
    text += line + "\n";
  }
  text +=
      "\n"
      "The move lines of the solution text are in the cube's own frame; an orientation line\n"
      "(\"Turn Right\", \"Turn Back\", \"Turn Left\") only tells how to hold the cube while\n"
      "making them. So --moves joins the move lines as they stand, and replaying that\n"
      "sequence with Front towards you and Top up solves the cube.\n"
      "\n"
      "SCRAMBLES:\n"
      "  --scramble-random [--seed N]\n"
      "                      print a random-state scramble and nothing else: a uniformly\n"
      "                      random cube, solved by the short solver, the solution undone.\n"
      "                      At most 21 moves in standard notation (X2 a half turn), never\n"
      "                      one face twice in a row, for a cube held White on top and\n"
      "                      Green in front, as scramblers hold it. Without --seed the seed\n"
      "                      is written to standard error. --scramble takes its output.\n"
      "\n"
      "SHORT SOLUTION:\n"
      "  --short             print a short solution instead, found by a two-phase search, in\n"
      "                      standard notation with half turns as X2 (R U2 F' ...), on one\n"
      "                      line; with --json the object adds short and shortLength. It also\n"
      "                      solves a cube held another way, as held (its faces as given).\n"
      "  --max-length N      the longest short solution wanted, in face turns (default 21;\n"
      "                      20 or more always succeeds; below 20 the search gives up after\n"
      "                      10 s, or the budget when that is longer).\n"
      "  --budget-ms N       after the first solution, look for a shorter one until N ms\n"
      "                      have passed (default 0: the first solution).\n"
      "  --batch             with --short: many cubes from standard input, one a line (54\n"
      "                      colour letters or a URFDLB facelet string; blank lines are\n"
      "                      skipped), one short solution a line on standard output (an\n"
      "                      empty line for a cube that has none, with its message on\n"
      "                      standard error). The tables are built once; --max-length and\n"
      "                      --budget-ms apply to each cube. Exit status: that of the first\n"
      "                      cube not solved, else 0.\n"
      "\n"
      "Exit status: 0 solved, 1 the output could not be written, 2 bad input or usage,\n"
      "3 impossible colour set, 4 unsolvable cube (flipped edge, twisted corner, swapped\n"
      "pieces, mirrored corner, or centres not in the standard scheme: a cube held another\n"
      "way is told how to hold it), 5 no short solution within --max-length. Errors are one\n"
      "line on standard error; bytes that are not printable show as \\xNN. A UTF-8\n"
      "byte-order mark before the cube is skipped.\n";
  return text;
}

namespace {

// kNone doubles as the sign that no cube has been given yet, which setSource uses to refuse a
// second one.
enum class Source { kNone, kLetters, kScramble, kFacelets, kRandom, kRandomState };

// What the arguments ask for.
struct Request {
  bool help = false;
  Source source = Source::kNone;
  std::string value;  // the cube as given, or "-" for standard input
  // Optional rather than 0 by default, because --seed 0 is a seed like others.
  std::optional<uint64_t> seed;
  // Points into the list of formats given to Run, which must outlive the request and not be
  // resized meanwhile.
  const OutputFormat* format = nullptr;
  ShortRequest shortRequest;
  bool shortLine = false;  // --short without a format: the short solution alone
};

constexpr const char* kOneCube =
    "give one cube only: letters, --scramble, --facelets, --random or --scramble-random";

Parsed<Request> Refused(std::string message) {
  Parsed<Request> refused;
  refused.error = std::move(message);
  return refused;
}

// The value of option `name`: a whole number from 0 to `most`.
Parsed<uint64_t> WholeNumber(const std::string& name, const std::string& text, uint64_t most) {
  Parsed<uint64_t> result;
  uint64_t n = 0;
  // std::from_chars takes no leading space and, for an unsigned type, no sign. It stops at the
  // first character that is no digit, so "12x" is caught by comparing `end`, and a number too
  // large for 64 bits comes back as an error code.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n > most) {
    result.error = name + " needs a whole number from 0 to " + std::to_string(most) + ", got '" +
                   Escaped(text, 30) + "'";
    return result;
  }
  result.value = n;
  return result;
}

// Reads the arguments in order; the first --help wins over what follows it.
Parsed<Request> ReadArguments(const std::vector<std::string>& args,
                              const std::vector<OutputFormat>& formats) {
  Request r;
  bool letterArgs = false;
  // Refuses a second cube, with one exception: letters may follow letters, so "RRR BBB" given as
  // two arguments is one cube while "--random RRR" is two. It relies on letterArgs being set only
  // after the first letters are accepted.
  const auto setSource = [&](Source s) {
    if (r.source != Source::kNone && !(s == Source::kLetters && letterArgs)) return false;
    r.source = s;
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Returned at once, so wrong arguments after it go unnoticed; those before it have already
      // been refused.
      r.help = true;
      return {r, ""};
    }
    if (arg.rfind("--", 0) == 0) {
      const size_t eq = arg.find('=');
      const std::string name = arg.substr(0, eq);
      const bool inlineValue = eq != std::string::npos;
      // Takes the part after '=' or else the next argument, moving i past it so that the loop does
      // not read it again. The next argument is taken as it stands even with a leading dash, which
      // is how "--scramble -" comes to mean standard input.
      const auto takeValue = [&](std::string& into) {
        if (inlineValue) {
          into = arg.substr(eq + 1);
          return true;
        }
        if (i + 1 >= args.size()) return false;
        into = args[++i];
        return true;
      };
      if (name == "--scramble" || name == "--facelets") {
        if (!setSource(name == "--scramble" ? Source::kScramble : Source::kFacelets))
          return Refused(kOneCube);
        if (!takeValue(r.value)) return Refused(name + " needs a value");
        continue;
      }
      if (name == "--seed" || name == "--max-length" || name == "--budget-ms") {
        std::string text;
        if (!takeValue(text)) return Refused(name + " needs a value");
        // The ceilings keep the casts below exact: 40 fits an int and 3600000 a double. When an
        // option is repeated, the last value counts.
        const uint64_t most = name == "--seed" ? UINT64_MAX : name == "--max-length" ? 40 : 3600000;
        const Parsed<uint64_t> n = WholeNumber(name, text, most);
        if (!n) return Refused(n.error);
        if (name == "--seed") {
          r.seed = *n.value;
        } else if (name == "--max-length") {
          r.shortRequest.maxLength = static_cast<int>(*n.value);
        } else {
          r.shortRequest.budgetMs = static_cast<double>(*n.value);
        }
        continue;
      }
      // The switches take no value, so "--short=1" falls through to the search of the formats and
      // is refused there as unknown.
      if (name == "--short" && !inlineValue) {
        r.shortRequest.asked = true;
        continue;
      }
      if (name == "--batch" && !inlineValue) {
        r.shortRequest.batch = true;
        continue;
      }
      if (name == "--random" && !inlineValue) {
        if (!setSource(Source::kRandom)) return Refused(kOneCube);
        continue;
      }
      if (name == "--scramble-random" && !inlineValue) {
        if (!setSource(Source::kRandomState)) return Refused(kOneCube);
        continue;
      }
      // Compared with the whole argument, not the name before '=', so "--json=x" matches no
      // format. Naming the same format twice is accepted, since `chosen` is then the same entry.
      const OutputFormat* chosen = nullptr;
      for (const OutputFormat& f : formats)
        if (f.flag == arg) chosen = &f;
      if (!chosen) return Refused("unknown option '" + Escaped(arg, 40) + "'; see --help");
      if (r.format && r.format != chosen)
        return Refused("choose one output format: " + r.format->flag + " or " + chosen->flag);
      r.format = chosen;
      continue;
    }
    // A lone "-" passes on, as it stands for standard input.
    if (arg.size() > 1 && arg[0] == '-')
      return Refused("unknown option '" + Escaped(arg, 40) + "'; see --help");
    // Colour letters, possibly spread over several arguments, or "-".
    if (!setSource(Source::kLetters)) return Refused(kOneCube);
    // Checked before anything is appended, while a value of exactly "-" can still be recognised.
    if (letterArgs && (arg == "-" || r.value == "-"))
      return Refused("'-' reads the whole cube from standard input; give no letters with it");
    // The space is harmless to the cube, because ReadLetters skips whitespace.
    if (letterArgs) r.value += ' ';
    r.value += arg;
    letterArgs = true;
  }
  // Handled before the test for a cube, since a batch must not name one. --max-length and
  // --budget-ms remain allowed and apply to each line.
  if (r.shortRequest.batch) {
    if (!r.shortRequest.asked) return Refused("--batch goes with --short");
    if (r.source != Source::kNone)
      return Refused("--batch reads its cubes from standard input, one a line; give no cube");
    if (r.format) return Refused("--batch prints one solution a line; it goes with no format");
    return {r, ""};
  }
  if (r.source == Source::kNone) return Refused("no cube given; see --help");
  if (r.seed && r.source != Source::kRandom && r.source != Source::kRandomState)
    return Refused("--seed goes with --random or --scramble-random");
  // Whether the two limits were given is told by comparing with their defaults, 21 and 0, so
  // "--max-length 21" counts as not given. The same holds for the check on --short below, and both
  // must change along with the defaults.
  if (r.source == Source::kRandomState &&
      (r.format || r.shortRequest.asked || r.shortRequest.maxLength != 21 ||
       r.shortRequest.budgetMs != 0))
    return Refused("--scramble-random prints a scramble only; it goes with --seed alone");
  if (r.shortRequest.asked && r.format && r.format->flag != "--json")
    return Refused("--short prints its own solution; it goes with --json only, not " +
                   r.format->flag);
  if (!r.shortRequest.asked && (r.shortRequest.maxLength != 21 || r.shortRequest.budgetMs != 0))
    return Refused("--max-length and --budget-ms go with --short");
  // Has to be worked out before the default format is filled in; afterwards r.format is set in
  // every case and the short line could not be told from --json.
  r.shortLine = r.shortRequest.asked && !r.format;
  if (!r.format) r.format = &formats.front();
  return {r, ""};
}

// The format a refusal is written in: the one format the arguments name,
// wherever it stands (the arguments may be refused before it is reached).
const OutputFormat* FormatNamed(const std::vector<std::string>& args,
                                const std::vector<OutputFormat>& formats) {
  const OutputFormat* named = nullptr;
  for (const std::string& arg : args)
    for (const OutputFormat& f : formats)
      if (f.flag == arg) {
        // Two different formats leave no single one to answer in, so the refusal then goes to
        // standard error only.
        if (named && named != &f) return nullptr;
        named = &f;
      }
  return named;
}

// The errno of a failed read of `in`, when it can tell one.
int ReadError(const std::istream& in) {
  // Only a DescriptorInput remembers its errno. Other buffers give 0, and the callers then leave
  // the reason out of the message.
  if (const auto* descriptor = dynamic_cast<const DescriptorInput*>(in.rdbuf()))
    return descriptor->error();
  return 0;
}

Parsed<std::string> ReadStandardInput(std::istream& in) {
  Parsed<std::string> result;
  // One byte of room beyond the limit: if it gets filled, the input is too long, and nothing
  // larger has to be held to find that out.
  std::string input(kMaxInput + 1, '\0');
  in.read(input.data(), static_cast<std::streamsize>(input.size()));
  input.resize(static_cast<size_t>(in.gcount()));
  // Only badbit means a failed read. An input shorter than the buffer sets eofbit and failbit too,
  // which is the normal case here.
  if (in.bad()) {
    result.error = "cannot read standard input";
    if (const int error = ReadError(in)) {
      result.error += ": ";
      result.error += std::strerror(error);
    }
    return result;
  }
  if (input.size() > kMaxInput) {
    result.error = "standard input is longer than 1 MiB";
    return result;
  }
  result.value = std::move(input);
  return result;
}

// A seed for a run without --seed.
uint64_t FreshSeed() {
  // random_device gives 32 bits at a time: one draw becomes the upper half, the other the lower.
  // The cast has to come before the shift, as shifting a 32-bit value by 32 is undefined.
  return (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
}

// The cube a request names.
struct Cube {
  Grid grid = SolvedGrid();
  std::string scramble;  // when the cube was given as one
};

// Reads standard input when the request says "-", skips a byte-order mark
// and parses the cube. The seed of a random scramble goes to `err`.
Parsed<Cube> ReadCube(const Request& request, std::istream& in, std::ostream& err) {
  Parsed<Cube> result;
  std::string value = request.value;
  if (value == "-" && request.source != Source::kRandom && request.source != Source::kRandomState) {
    Parsed<std::string> input = ReadStandardInput(in);
    if (!input) {
      result.error = input.error;
      return result;
    }
    value = std::move(*input.value);
  }
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Removed before parsing, or its first byte would be reported as a bad letter. This applies to a
  // value from an argument as well as to standard input.
  if (value.starts_with(kByteOrderMark)) value.erase(0, kByteOrderMark.size());

  Cube cube;
  switch (request.source) {
    case Source::kLetters:
    case Source::kFacelets: {
      Parsed<Grid> parsed =
          request.source == Source::kLetters ? ParseColourLetters(value) : ParseFacelets(value);
      if (!parsed) {
        result.error = parsed.error;
        return result;
      }
      cube.grid = *parsed.value;
      break;
    }
    case Source::kScramble: {
      const notation::Reading reading = scramble::Read(value);
      if (!reading.ok()) {
        result.error = ScrambleFault(reading);
        return result;
      }
      // The stored scramble is printed from the moves that were read, not copied from the input,
      // so spacing and commas do not reach the JSON. It is printed in the scrambler's hold, the
      // one in which --scramble reads it.
      cube.grid = scramble::ScrambledCube(reading.moves);
      cube.scramble = notation::Print(reading.moves, notation::kScramblerHold);
      break;
    }
    case Source::kRandom: {
      const uint64_t seed = request.seed ? *request.seed : FreshSeed();
      const std::vector<notation::Move> moves = RandomScramble(seed);
      cube.grid = scramble::ScrambledCube(moves);
      cube.scramble = notation::Print(moves, notation::kScramblerHold);
      // Written even when --seed was given, as this line is where the user sees the scramble
      // itself; a fresh seed given back through --seed repeats it.
      err << "cubesolve: random scramble (--seed " << seed << "): " << cube.scramble << "\n";
      break;
    }
    // Leaves the solved grid in place. Run prints a random-state scramble before it gets here, and
    // ReadArguments refuses a request without a cube.
    case Source::kRandomState:  // printed by Run, not solved
    case Source::kNone:
      break;
  }
  result.value = std::move(cube);
  return result;
}

// One line on standard error; returns `code`.
int Fail(std::ostream& err, int code, const std::string& message) {
  err << "cubesolve: " << message << "\n";
  err.flush();
  return code;
}

// Writes `text` to standard output; a failed write is an error of its own.
bool Write(std::ostream& out, const std::string& text) {
  // Cleared first so that CannotWrite does not report an errno left by an earlier call. The flush
  // brings a full disk or a closed pipe to light here, while the exit code can still tell of it.
  errno = 0;
  out << text;
  out.flush();
  return out.good();
}

// To be called straight after a failed Write, before another call changes errno. A stream need not
// set it, so the reason is added only when there is one.
int CannotWrite(std::ostream& err) {
  std::string message = "cannot write the output";
  if (errno != 0) {
    message += ": ";
    message += std::strerror(errno);
  }
  return Fail(err, kCannotWrite, message);
}

}  // namespace

// Called by the stream when the buffer is used up. It refills it with one read and returns the
// first byte without consuming it; to_int_type keeps a byte of 0xff from being taken for the end
// of the input.
DescriptorInput::int_type DescriptorInput::underflow() {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      setg(buffer_, buffer_, buffer_ + n);
      return traits_type::to_int_type(*gptr());
    }
    if (n == 0) return traits_type::eof();
    // A signal interrupted the read before any byte came, which is no failure, so the read is
    // tried again.
    if (errno == EINTR) continue;
    // The stream takes the exception for an error of its own (badbit).
    error_ = errno;
    throw std::system_error(error_, std::generic_category(), "read");
  }
}

// Solves cubes line by line with one solver, going on after a cube that fails. A failed read or
// write ends the batch at once; otherwise the code returned is that of the first cube not solved,
// so failures with 2 and then 4 give 2.
int RunShortBatch(const ShortRequest& request, std::istream& in, std::ostream& out,
                  std::ostream& err) {
  const shortsolve::ShortSolver solver;
  int code = kSolved;
  long number = 0;
  std::string line;
  for (;;) {
    // One line, at most kMaxBatchLine bytes of it kept.
    line.clear();
    bool longer = false, ended = false;
    for (;;) {
      // Read byte by byte so that an overlong line is consumed up to its newline while at most
      // 4096 bytes are kept; the next cube then starts at the right place.
      const int c = in.get();
      if (c == std::char_traits<char>::eof()) {
        ended = true;
        break;
      }
      if (c == '\n') break;
      if (line.size() < kMaxBatchLine) {
        line += static_cast<char>(c);
      } else {
        longer = true;
      }
    }
    // Tested before the line is used, since a failed read may have cut it short.
    if (in.bad()) {
      std::string message = "cannot read standard input";
      if (const int error = ReadError(in)) {
        message += ": ";
        message += std::strerror(error);
      }
      return Fail(err, kBadInput, message);
    }
    // Input that ends with a newline arrives here with nothing read and stops before another line
    // is counted. A last line without a newline is still solved, and the loop then ends at its
    // foot.
    if (ended && line.empty()) break;
    ++number;
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    if (line.find_first_not_of(" \t\r") == std::string::npos) {
      if (ended) break;
      continue;  // a blank line is no cube
    }
    BatchAnswer answer;
    if (longer) {
      answer.code = kBadInput;
      answer.error = "the line is longer than " + std::to_string(kMaxBatchLine) + " bytes";
    } else {
      answer = SolveBatchCube(line, request, solver);
    }
    // Written and flushed for each cube, so a reader at the other end of a pipe gets an answer
    // before the next cube is solved. A cube that fails gives an empty line here.
    if (!Write(out, answer.moves + "\n")) return CannotWrite(err);
    if (answer.code != kSolved) {
      // The value Fail returns is dropped on purpose of the loop: the line is reported, and only
      // the first failing code is kept.
      Fail(err, answer.code, "line " + std::to_string(number) + ": " + answer.error);
      if (code == kSolved) code = answer.code;
    }
    if (ended) break;
  }
  return code;
}

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, const std::vector<OutputFormat>& formats) {
  // A refusal goes to standard error in any case and, for a format that has a refusal writer, to
  // standard output first. The format is looked up from the raw arguments because ReadArguments
  // may have failed before reaching it.
  const auto refuse = [&](const std::string& message) {
    const OutputFormat* format = FormatNamed(args, formats);
    if (format && format->refusal && !Write(out, format->refusal(message))) return CannotWrite(err);
    return Fail(err, kBadInput, message);
  };
  const Parsed<Request> request = ReadArguments(args, formats);
  if (!request) return refuse(request.error);
  if (request.value->help) return Write(out, HelpText(formats)) ? kSolved : CannotWrite(err);
  if (request.value->shortRequest.batch)
    return RunShortBatch(request.value->shortRequest, in, out, err);

  if (request.value->source == Source::kRandomState) {
    const uint64_t seed = request.value->seed ? *request.value->seed : FreshSeed();
    // A seed drawn here is reported so that the scramble can be made again; standard output holds
    // the scramble alone.
    if (!request.value->seed) err << "cubesolve: random-state scramble (--seed " << seed << ")\n";
    const shortsolve::ShortSolver solver;
    RandomSource random(seed);
    const std::string scramble = shortsolve::MakeRandomStateScramble(solver, random).text;
    return Write(out, scramble + "\n") ? kSolved : CannotWrite(err);
  }
  const Parsed<Cube> cube = ReadCube(*request.value, in, err);
  if (!cube) return refuse(cube.error);

  Report report = SolveGrid(cube.value->grid);
  report.scramble = cube.value->scramble;
  // The short solver is built only when asked for, since its tables take time that a plain solve
  // need not spend.
  if (request.value->shortRequest.asked)
    AddShortSolution(report, request.value->shortRequest, shortsolve::ShortSolver());
  const OutputFormat& format = *request.value->format;
  const bool shortLine = request.value->shortLine;
  // A failed cube is written only by a format that allows it, and not for --short alone, whose
  // single line would be empty. If the write fails, that code is returned in place of the cube's
  // own.
  if (report.exitCode == kSolved || (format.onFailure && !shortLine)) {
    if (!Write(out, shortLine ? report.shortMoves + "\n" : format.write(report)))
      return CannotWrite(err);
  }
  if (report.exitCode != kSolved) return Fail(err, report.exitCode, report.error);
  return kSolved;
}

}  // namespace cubesolve
