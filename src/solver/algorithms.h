// The fixed move sequences of the layer-by-layer method, each written once:
// the solver runs them, the algorithm pages and the generated panels show
// them.
//
// A sequence is move tokens (cube/notation.h) separated by single spaces, in
// the frame of the side it is written for: that side towards the user, Top
// up. Every sequence here is a char array, so it converts to a std::string
// or a std::string_view wherever one is wanted. The solver writes its move
// lines with one space before every token (" F R U"), so it puts a space in
// front of a sequence when it appends one.
//
// Not here: the first-layer moves. They are case data, one entry per slot
// and orientation of a piece, and stand in the solver's case tables as
// written (with their double spaces, which every reader skips).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace algorithms {

namespace detail {

template <size_t N>
struct Chars {
  char text[N];
};

// The parts joined by single spaces, at compile time.
template <size_t... N>
constexpr Chars<(N + ...)> Spaced(const char (&... parts)[N]) {
  Chars<(N + ...)> joined{};
  size_t at = 0;
  const auto append = [&joined, &at](const char* part, size_t size) {
    if (at > 0) joined.text[at++] = ' ';
    for (size_t i = 0; i + 1 < size; ++i) joined.text[at++] = part[i];
  };
  (append(parts, N), ...);
  return joined;
}

}  // namespace detail

// Quarter turns of Top, as the solver writes them: "", "U", "U U", "U'" for
// 0, 1, 2, 3 quarter turns clockwise (taken modulo 4).
constexpr std::string_view TopTurns(int quarters) {
  constexpr std::string_view kTurns[4] = {"", "U", "U U", "U'"};
  return kTurns[((quarters % 4) + 4) % 4];
}

// Appends `sequence` to the move string `moves` (a space before every
// token), with `before` quarter turns of Top in front of it and `after`
// behind it: the sequence run from the side `before` quarter turns round Top,
// and back.
inline void AppendMoves(std::string& moves, int before, std::string_view sequence, int after = 0) {
  for (std::string_view part : {TopTurns(before), sequence, TopTurns(after)}) {
    if (part.empty()) continue;
    moves += ' ';
    moves += part;
  }
}

// ---- Middle layer: seen from the side whose front-right (or front-left)
// slot the edge goes into. ----

// Takes the edge on Top at the left into the front-right slot. Run on an edge
// already in that slot, it takes that edge out (and the one on Top in).
inline constexpr char kInsertRight[] = "R U' R' U' F' U F";
// Takes the edge on Top at the right into the front-left slot.
inline constexpr char kInsertLeft[] = "L' U L U F U' F'";

namespace detail {
inline constexpr auto kMiddleRightText = Spaced("U", kInsertRight);
inline constexpr auto kMiddleLeftText = Spaced("U'", kInsertLeft);
}  // namespace detail

// The cases as they are taught: the edge on Top at the front, its front
// sticker in the Front colour, going right or left. Each is its insertion
// after one turn of Top (kMiddle...FirstTurns quarter turns: U for the
// right, U' for the left).
inline constexpr const auto& kMiddleRight = detail::kMiddleRightText.text;
inline constexpr const auto& kMiddleLeft = detail::kMiddleLeftText.text;
inline constexpr int kMiddleRightFirstTurns = 1;
inline constexpr int kMiddleLeftFirstTurns = 3;

// ---- Last layer: seen from the front. ----

// Every one keeps the first two layers.
//
// Yellow line (across, Left to Right) to yellow cross; the solver also runs
// it on the yellow dot.
inline constexpr char kTopCross[] = "F R U R' U' F'";
// Yellow L (Top at the back and at the left) to yellow cross.
inline constexpr char kTopCrossTurn[] = "F U R U' R' F'";
// Twists top corners; the solver runs it with the one yellow-up corner at
// the front left.
inline constexpr char kTopCornersTwist[] = "R U R' U R U U R'";
// Cycles three top corners and keeps the one at the front left, moving no
// edge.
inline constexpr char kTopCornersSwap[] = "R' F R' B B R F' R' B B R R";
// Cycles three top edges and keeps the one at the back, moving no corner;
// each of the two undoes the other.
inline constexpr char kTopEdges[] = "F F U L R' F F L' R U F F";
inline constexpr char kTopEdgesOtherWay[] = "F F U' L R' F F L' R U' F F";

namespace detail {
inline constexpr auto kTopCornersStepText = Spaced(kTopCornersSwap, "U'");
}  // namespace detail

// The solver's corner step: the swap, then one turn of Top back.
inline constexpr const auto& kTopCornersStep = detail::kTopCornersStepText.text;

}  // namespace algorithms
