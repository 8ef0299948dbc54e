// What the capture screen tells the user while colours are entered: how
// many stickers each colour has, which swipe reaches a face still to enter,
// and which stickers belong to pieces no real cube has. Pure logic on the
// grid (cube/grid.h; a cell that holds no colour code is a grey sticker) and
// the pose of app/capture_orientation.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/capture_orientation.h"
#include "cube/grid.h"
#include "cube/notation.h"

namespace entry_guidance {

// Stickers a colour has on a real cube.
inline constexpr int kPerColour = 9;

// Stickers of each colour code, centres included; grey ones are not counted.
std::array<int, 6> ColourCounts(const Grid& grid);

// The count as a colour button shows it: "7/9".
std::string CountLabel(int count);

// The colours whose count is not nine, in colour-code order, each as its
// word and its count: "Red 10, Green 8". `colourWord` gives the word of a
// colour code. "" when every count is nine.
std::string OffCounts(const std::array<int, 6>& counts,
                      const std::function<std::string(int32_t)>& colourWord);

// What to tell the user once the face in front is entered.
struct SwipeHint {
  enum class Kind {
    kNone,     // the face in front still has grey stickers
    kSwipe,    // swipe `turn` to reach a face still to enter
    kAllDone,  // no sticker is grey: Done is next
  };
  Kind kind = Kind::kNone;
  capture_orientation::Turn turn = capture_orientation::Turn::Left;
  bool operator==(const SwipeHint&) const = default;
};

// The hint for `grid` shown in `pose`. The swipes are tried in the order
// left, down, up, right, and the first one that brings a face with grey
// stickers to the front is told; when only the face at the back is left,
// a left swipe (it takes two swipes from here, and the hint comes again).
SwipeHint HintFor(const Grid& grid, capture_orientation::Orientation pose);

// Whether every sticker of `face` but the centre has a colour.
bool FaceEntered(const Grid& grid, int face);

// The stickers of the pieces that make a colour set impossible: edge and
// corner slots whose colours are no real piece, or a piece that is there
// twice (all its copies), and corners whose colours run in mirror order.
// Grid order, each sticker once; empty for a possible colour set.
std::vector<notation::Facelet> ImpossiblePieceStickers(const Grid& grid);

}  // namespace entry_guidance
