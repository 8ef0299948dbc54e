// How the capture screen's cube is turned, and the order in which the
// stickers of the face in front are read: pure logic on face indices
// (cube/notation.h), without the engine.
//
// An Orientation names the face of the model that is up (`top`) and the one
// towards the user (`front`). The model starts upright (Top up, Front
// towards the user) and changes only by quarter turns of the whole cube:
//   Up    the front face goes up:      top = old front, front = opposite of old top;
//   Down  the top face comes forward:  front = old top, top = opposite of old front;
//   Right the cube spins about the vertical axis, the face on the user's
//         left comes to the front; Left the other way.
//
// Reading order. After each colour the selection moves on to the next
// sticker of the face in front, reading it row by row as the user sees it
// (from the sticker the user sees top left, skipping the centre, and
// wrapping to the first after the last). How the face lies before the user
// depends on which of its edges is up, so there are four orders:
//   A  upright (its own up edge up):        0 1 2 / 3 . 5 / 6 7 8
//   B  upside down:                        8 7 6 / 5 . 3 / 2 1 0
//   C  turned clockwise (its left edge up): 6 3 0 / 7 . 1 / 8 5 2
//   D  turned counter-clockwise (right up): 2 5 8 / 1 . 7 / 0 3 6
// A face's own edges are those of the sticker numbering: a side face seen
// with Top up, Top seen from above with Back up, Bottom seen from below with
// Front up.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "cube/notation.h"

namespace capture_orientation {

struct Orientation {
  int top = TOP;
  int front = FRONT;
  bool operator==(const Orientation&) const = default;
};

enum class Turn { Up, Down, Left, Right };

// The turn named "Up", "Down", "Left" or "Right"; nothing for anything else.
std::optional<Turn> TurnOfName(std::string_view name);

// The face opposite `face` (Front-Back, Right-Left, Top-Bottom).
int Opposite(int face);

// The orientation after a quarter turn of the whole cube. A front face that
// does not touch the top face (no turn leads there) is kept by Left and
// Right.
Orientation Turned(Orientation orientation, Turn turn);

// The fewest quarter turns that take the upright cube (Top up, Front
// towards the user) to `orientation`, in the order they are made; empty for
// the upright cube itself and for an orientation no turn leads to (a front
// face that does not touch the top face). Valid() tells them apart.
std::vector<Turn> TurnsTo(Orientation orientation);
// Whether turns lead to `orientation`: two adjacent faces.
bool Valid(Orientation orientation);

// One reading order: `first` is the sticker the user sees top left, `next[i]`
// the sticker read after sticker i (for the centre, 4, the one read after
// the centre's place).
struct ReadingOrder {
  int first = 0;
  std::array<int, 9> next{};
};

// The four orders by how the face in front lies (see above).
extern const ReadingOrder kOrderA;  // upright
extern const ReadingOrder kOrderB;  // upside down
extern const ReadingOrder kOrderC;  // turned clockwise
extern const ReadingOrder kOrderD;  // turned counter-clockwise

// The order that reads the face in front; null when `top` is that face or
// its opposite (no turn leads there).
const ReadingOrder* OrderFor(Orientation orientation);

}  // namespace capture_orientation
