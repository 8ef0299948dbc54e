// The cubesolve command line: reading a cube (colour letters, a scramble, a
// URFDLB facelet string or a random scramble), solving it with the app's
// solver and writing the result (solution text, one move sequence, JSON).
//
// The output formats are a table handed to Run, so a tool can add formats of
// its own next to StandardFormats().
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cube/diagnosis.h"
#include "cube/grid.h"
#include "cube/move.h"

namespace shortsolve {
class ShortSolver;
}

namespace cubesolve {

enum ExitCode : int {
  kSolved = 0,
  kInternalError = 1,
  kCannotWrite = 1,  // the output could not be written
  kBadInput = 2,
  kImpossibleColours = 3,
  kUnsolvable = 4,
  kNoShortSolution = 5,
};

// A value, or a one-line message saying what is wrong with the input.
template <typename T>
struct Parsed {
  std::optional<T> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};

// 54 colour letters R B G Y O W (either case) in grid order: Front stickers
// 0..8, then Right, Back, Left, Top, Bottom. Whitespace between letters is
// allowed.
Parsed<Grid> ParseColourLetters(std::string_view text);
// The grid as 54 colour letters, no spaces.
std::string ToColourLetters(const Grid& grid);

// --scramble is read as the app's scramble entry reads it (scramble::Read:
// standard notation in the scrambler's hold, White on top and Green in
// front). The one-line message for a reading's fault; "" for none.
std::string ScrambleFault(const notation::Reading& reading);

// A 54-letter URFDLB facelet string (either case, whitespace allowed): faces
// in the order Up, Right, Front, Down, Left, Back, each read row by row; a
// letter names the face whose centre has that colour. Each face is read in
// the same view as the grid's own sticker numbering, so segment U is Top
// 0..8, R is Right 0..8, F Front, D Bottom, L Left and B Back; the letters
// U R F D L B stand for YELLOW ORANGE GREEN WHITE RED BLUE.
Parsed<Grid> ParseFacelets(std::string_view text);
// The grid as a URFDLB string (colours named by the standard centres; a
// value outside 0..5 shows as '?').
std::string ToFacelets(const Grid& grid);

// `length` random moves (quarter and half turns of the six faces, never the
// same face twice in a row), the same for a given seed; in the cube's own
// frame, written as a scrambler writes them by
// notation::Print(moves, notation::kScramblerHold).
std::vector<notation::Move> RandomScramble(uint64_t seed, int length = 25);

// Everything worked out about one cube.
struct Report {
  Grid grid{};
  std::string scramble;  // the scramble, when the cube was given as one
  bool valid = false;    // the colour set is possible
  Diagnosis diagnosis;
  bool solved = false;  // the solver finished the cube
  std::string text;     // the solution text (its stored form)
  std::vector<std::string> moves;
  int exitCode = kSolved;
  std::string error;  // one line, empty when solved
  // The short solution (--short): asked for, and found.
  bool shortAsked = false;
  bool shortFound = false;
  std::string shortMoves;  // standard notation, half turns as X2
  int shortLength = 0;
};

// What --short asks of the two-phase solver.
struct ShortRequest {
  bool asked = false;
  bool batch = false;  // --batch: many cubes from standard input, one a line
  int maxLength = 21;
  double budgetMs = 0;
};

// Adds the short solution of report.grid to a report of a solvable cube; sets
// kNoShortSolution and the error when none is found within the limits. The
// solver (its tables) may be shared by many calls.
void AddShortSolution(Report& report, const ShortRequest& request,
                      const shortsolve::ShortSolver& solver);

// --short --batch: every line of `in` that is not blank is one cube, 54
// colour letters or a URFDLB facelet string (whitespace within it is
// allowed); every cube gets one line on `out`, its short solution in
// standard notation, or an empty line when it has none, with a one-line
// message on `err` naming the cube's line. The tables are built once for
// all; the limits apply to each cube. Returns kSolved when every cube was
// solved, else the exit code of the first that was not (kCannotWrite when
// the output could not be written, kBadInput when the input could not be
// read).
int RunShortBatch(const ShortRequest& request, std::istream& in, std::ostream& out,
                  std::ostream& err);

// Validates, diagnoses and (when possible) solves `grid`.
Report SolveGrid(const Grid& grid);

// One line naming what makes the colour set impossible ("" when it is not).
std::string DescribeColourSet(const Grid& grid);
// One line naming every broken invariant and non-standard centre.
std::string DescribeUnsolvable(const Grid& grid, const Diagnosis& diagnosis);

// An output format: chosen by `flag`, described by `help`, written by `write`
// to standard output. Formats with `onFailure` also write for a cube that is
// impossible or unsolvable (then Report::error is set); formats with a
// `refusal` also write, from the one-line message, when the input is refused.
struct OutputFormat {
  std::string flag;
  std::string help;
  std::function<std::string(const Report&)> write;
  bool onFailure = false;
  std::function<std::string(std::string_view error)> refusal;
};

// --text (the default: the exact solution text), --moves, --json.
std::vector<OutputFormat> StandardFormats();

std::string FormatMoves(const Report& report);
std::string FormatJson(const Report& report);
// {"error": ..., "exitCode": 2} for input that is refused.
std::string FormatJsonRefusal(std::string_view error);
// `text` as a JSON string literal.
std::string JsonString(std::string_view text);

std::string HelpText(const std::vector<OutputFormat>& formats);

// `text` for a one-line message: printable ASCII as it is, a backslash
// doubled, every other byte as \xNN; at most `limit` bytes, then "...".
std::string Escaped(std::string_view text, size_t limit);

// Standard input for Run: reads a file descriptor and, where std::cin takes a
// failed read for the end of the input, makes it an error of the stream
// (badbit), keeping the errno for the message.
class DescriptorInput : public std::streambuf {
 public:
  explicit DescriptorInput(int fd) : fd_(fd) {}
  // The errno of the read that failed; 0 while none has.
  int error() const { return error_; }

 protected:
  int_type underflow() override;

 private:
  int fd_;
  int error_ = 0;
  char buffer_[1 << 16];
};

// Runs the command with arguments `args` (without the program name): reads
// the arguments, the cube (from `in` for "-"), solves it and writes the
// chosen format to `out`; errors are one line on `err`. The first format of
// `formats` is the default. Returns the exit code; a write to `out` that
// fails is kCannotWrite. A stream `in` that fails to read sets its badbit.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, const std::vector<OutputFormat>& formats);

}  // namespace cubesolve
