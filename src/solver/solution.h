// The solver's solution as data, and its stored form.
//
// A Solution is the 16 sets of the layer-by-layer method in set-number order
// (kSetNames), each a list of steps. A step is the viewing side it is seen
// from (the face the user holds towards themselves, Top up: FRONT, RIGHT,
// BACK or LEFT) and its moves, quarter turns in the cube's own frame as the
// solver makes them. A step without moves is an empty line of the stored
// form: nothing to do there.
//
// The stored form is the text under the preference "Solution" (and what
// cubesolve --text prints): lines ended by "\n", no carriage returns. Each
// set is its header line (its name alone), then its lines:
//   - sets 0 to 7: exactly one move line, possibly empty. The white-cross
//     sets 0 to 3 are seen from their edge's side (kCrossSides), the corners
//     4 to 7 from the front; no line names the side.
//   - sets 8 to 15: any number of move lines (the middle layer always has
//     one, its last). A step seen from another side than the front has the
//     orientation line "Turn Right", "Turn Back" or "Turn Left" before its
//     move line; the line after it is still in the cube's own frame.
// A move line is its tokens (cube/move.h: "F", "F'" ... "D'"), each after one
// space: " R U R'". Two things in it are the solver's own and are kept as it
// writes them: the text it puts in place of the moves of a first-layer piece
// it cannot find ("Error", "Error: Could not find Red White edge"), which a
// step holds as `error`, and the empty tokens (a second space, which every
// reader skips) that three first-layer cases hold ("  L", " L  U L' ..."),
// which a step keeps in `gaps`.
// Write(*Read(text).solution) == text for every text the solver writes.
//
// A cube whose last layer the solver cannot solve (a flipped top edge) gets
// a text that stops after the header of set 12, "TopYellowPlus": sets 13 to
// 15 are missing, and the Solution holds 13 sets (complete() is false).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cube/move.h"
#include "cube/notation.h"

namespace method {

inline constexpr int kSets = 16;
// The first set of the middle layer, and of the last layer.
inline constexpr int kMiddleLayerSet = 8;
inline constexpr int kLastLayerSet = 12;

// Set names (the header lines of the stored form), by set number.
inline constexpr std::array<std::string_view, kSets> kSetNames = {
    "RightWhiteEdge",         "BackWhiteEdge",       "LeftWhiteEdge",      "FrontWhiteEdge",
    "WhiteGreenOrangeCorner", "WhiteGreenRedCorner", "WhiteRedBlueCorner", "WhiteBlueOrangeCorner",
    "GreenOrangeEdge",        "OrangeBlueEdge",      "BlueRedEdge",        "RedGreenEdge",
    "TopYellowPlus",          "TopYellowCorner",     "TopCorners",         "TopEdges"};

// English set names as people read them (the list view's titles, cubesolve's
// --plan), by set number.
inline constexpr std::array<std::string_view, kSets> kSetTitles = {"Orange White Edge",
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

// The viewing side of each white-cross set 0 to 3: the side of its edge.
inline constexpr std::array<int, 4> kCrossSides = {RIGHT, BACK, LEFT, FRONT};

struct Step {
  int side = FRONT;                   // the viewing side, FRONT..LEFT
  std::vector<notation::Move> moves;  // quarter turns in the cube's own frame
  std::string error;                  // the solver's text in place of moves, or ""
  // Where the line holds an empty token: before the move of each index (the
  // number of moves for one after the last).
  std::vector<int> gaps;

  // Moves to make (a step with an error has none).
  bool HasMoves() const { return !moves.empty(); }
  bool operator==(const Step&) const = default;
};

struct Solution {
  // By set number: kSets sets, or 13 when the text stops after set 12's header.
  std::vector<std::vector<Step>> sets;

  bool complete() const { return sets.size() == static_cast<size_t>(kSets); }
  // A step holds the solver's error text (a first-layer piece not found).
  bool HasError() const;
  bool operator==(const Solution&) const = default;
};

// The viewing side that an orientation line names ("Turn Left" -> LEFT; also
// "Turn Front", and with blanks around it), or -1 for any other line.
int SideOfOrientationLine(std::string_view line);

// The move line of a step: each move after a space, as named in `hold` (the
// cube's own frame, as the stored form writes it, by default), with its
// gaps; its error text when it has one.
std::string MoveLine(const Step& step, notation::Hold hold = notation::kAppHold);

// The stored form.
std::string Write(const Solution& solution);

struct TextReading {
  std::optional<Solution> solution;  // nothing when the text breaks the layout
  std::string problem;               // what breaks it, for the log; "" when read
};

// Reads the stored form; never reads past the text's end, whatever it holds.
// A text breaks the layout when it does not end with "\n" (an empty one
// too); when a set name does not stand as a whole line exactly once, in
// set-number order (all 16, or sets 0 to 12 with nothing after the last);
// when a set 0 to 7 holds other than one line, or an orientation line; or
// when an orientation line is not followed, in its set, by a move line.
TextReading Read(std::string_view text);

}  // namespace method
