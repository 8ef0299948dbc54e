// Reading the solution text: cutting it into the 16 set texts, the
// relative-move conversion, and the check that a text follows the layout the
// solver writes.
//
// Both solution screens read the stored text the same way; each carries its
// own SolutionSets (as a base class or a member):
//
//   testString = prefs.GetString("Solution");
//   CreateSets();
//   if (!Readable()) { log `problem`, tell the user, offer the way back; }
//   else instructions = Instructions(Steps, myCube);   // solution/plan.h
//
// Readable texts. A text is readable when all of these hold:
//   1. it ends with "\n" (every line is terminated; so it is not empty);
//   2. each of the 16 set names appears as a whole line (exact, case-sensitive)
//      exactly once, and the 16 header lines stand in set-number order;
//   3. each header of sets 0 to 7 is followed by exactly one line before the
//      next header, and that line, trimmed, is not an orientation line;
//   4. in sets 8 to 15, every orientation line ("Turn Left", "Turn Right",
//      "Turn Back", "Turn Front" after trimming) is followed, inside the same
//      set, by a line whose trimmed text is neither empty nor an orientation
//      line (the move line it belongs to).
// Anything else breaks the layout: a truncated text, a text with a header
// missing (also the text of an unsolvable cube, which stops after
// "TopYellowPlus"), repeated or reordered headers, an orientation line at the
// end of a set or before an empty line, carriage-return line ends, random
// bytes. Move lines are not checked token by token: a line that is not made of
// move tokens still becomes a step whose replay logs the invalid moves.
//
// Reading never fails hard: any text, however broken, is cut without reading
// past its end. For an unreadable text `Steps` is left with 16 absent entries,
// `status` is PlanStatus::Unreadable and `problem` says what broke the layout,
// so a screen can tell the user and offer the way back.
//
// "Trimmed" means with leading and trailing ASCII white space (space, tab,
// line feed, carriage return, vertical tab, form feed) removed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plan {

constexpr int kNumberOfSets = 16;

// Set names (the header lines of the solution text), by set number.
inline constexpr std::array<std::string_view, kNumberOfSets> kSetNames = {
    "RightWhiteEdge",         "BackWhiteEdge",       "LeftWhiteEdge",      "FrontWhiteEdge",
    "WhiteGreenOrangeCorner", "WhiteGreenRedCorner", "WhiteRedBlueCorner", "WhiteBlueOrangeCorner",
    "GreenOrangeEdge",        "OrangeBlueEdge",      "BlueRedEdge",        "RedGreenEdge",
    "TopYellowPlus",          "TopYellowCorner",     "TopCorners",         "TopEdges"};

// The viewing side of each white-cross set 0 to 3: its move line is shown
// as seen from this side (the set text holds it so).
inline constexpr std::array<const char*, 4> kCrossSides = {"Right", "Back", "Left", "Front"};

// English set names as people read them (the list view's titles, cubesolve's
// --plan), by set number.
inline constexpr std::array<std::string_view, kNumberOfSets> kSetTitles = {
    "Orange White Edge",
    "Blue White Edge",
    "Red White Edge",
    "Green White Edge",
    "Green Orange White Corner",
    "Green Red White Corner",
    "Blue Red White Corner",
    "Orange Blue White Corner",
    "Green Orange Edge",
    "Orange Blue Edge",
    "Blue Red Edge",
    "Red Green Edge",
    "Top Yellow Plus",
    "Top Yellow Corners",
    "Top Corners",
    "Top Edges"};

// The 16 set texts by set number; an entry is absent when its header is missing.
using SetTexts = std::array<std::optional<std::string>, kNumberOfSets>;

// Splits on every occurrence of `separator`, empty pieces included; always at
// least one piece.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Trim(std::string_view text);

// The viewing side named by an orientation line ("Turn Left" -> "Left"), or
// "" when the trimmed line is none of "Turn Left", "Turn Back", "Turn Right",
// "Turn Front".
std::string OrientationOf(std::string_view line);

// The first line in [begin, end) that is an orientation line not followed,
// before `end`, by a line whose trimmed text is neither empty nor an
// orientation line; `end` when every orientation line has its move line.
std::size_t FirstLoneOrientationLine(const std::vector<std::string>& lines, std::size_t begin,
                                     std::size_t end);

// Relative-move conversion: drops the text before the first space and renames
// the faces F, R, B, L (with or without apostrophe) for a user holding `side`
// ("Right", "Back" or "Left") towards them; every other piece, and every piece
// for any other side, stays as it is. The result holds each remaining piece
// preceded by one space; it is "" when `solution` holds no space.
std::string ConvertSolution(const std::string& solution, const std::string& side);

}  // namespace plan

enum class PlanStatus { Readable, Unreadable };

// The plan-reading fields and operations of a solution screen.
class SolutionSets {
 public:
  std::string testString;          // the solution text as read from "Solution"
  std::vector<std::string> steps;  // its lines, split on "\n"
  int n = 0;                       // number of lines in `steps`
  plan::SetTexts Steps;            // the set texts by set number

  // Accumulators of sets 8 to 15.
  std::string GreenOrangeEdge;
  std::string OrangeBlueEdge;
  std::string BlueRedEdge;
  std::string RedGreenEdge;
  std::string TopYellowPlus;
  std::string TopYellowCorner;
  std::string TopCorners;
  std::string TopEdges;

  // Outcome of the last CreateSets; Unreadable before the first.
  PlanStatus status = PlanStatus::Unreadable;
  // Why the last text was unreadable, for the log; "" when readable.
  std::string problem;

  // Splits `testString` into `steps` and sets `n`.
  void Process();
  // Process, then cut the lines into `Steps` and set `status` and `problem`.
  // Resets the eight accumulators first, so repeated calls do not pile up.
  void CreateSets();
  bool Readable() const { return status == PlanStatus::Readable; }

  std::string ConvertSolution(const std::string& solution, const std::string& side) const {
    return plan::ConvertSolution(solution, side);
  }

  void ResetAccumulators();

 private:
  std::string* Accumulator(int set);
  std::string CheckLayout() const;
};
