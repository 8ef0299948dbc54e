// Drawing moves into picture slots: the move pictures of the solution
// screens. A picture slot is a scene object with 22 image children, stacked
// over each other:
//   0-8    the front face's blocks, in block index order
//   9-17   the top face's blocks; for L' and R six top blocks (the column
//          the move turns is left out) and then three bottom blocks
//   18-20  the three side blocks that D, D', U, U' show (the row the move
//          turns); for B, B', F, F', L, R' image 18 holds the border and
//          19-20 the see-through sprite; for L' and R all three see-through
//   21     the border of D, D', L', R, U, U'; see-through for the others
// The slots are the children of one container object, slot k for the k-th
// move of a row of pictures.
#pragma once

#include <memory>

#include "cube/grid.h"
#include "pictures/picture_sets.h"
#include "platform/engine.h"

namespace pictures {

inline constexpr int kSlots = 16;
inline constexpr int kImagesPerSlot = 22;
// The name of the slot container of the solution screens.
inline constexpr const char* kContainerName = "Images_GraphicalStep";

class SlotPictures : public MoveCodes {
 public:
  // The loaded sets (shared by every view of a scene) and the container of
  // the slots; either may be null, which draws nothing.
  std::shared_ptr<const PictureSets> sets;
  engine::GameObject* container = nullptr;

  // Draws move `rM` into slot `pos`, the colour of face f sticker s read
  // from `view[f][s]` (the cube as seen from the step's side; faces 0 Front,
  // 1 Right, 3 Left, 4 Top, 5 Bottom). Returns false when the slot or one of
  // its images could not be drawn into (that part is skipped, the rest is
  // drawn); an unknown move code draws nothing.
  bool DrawMove(int pos, int rM, const Grid& view);

  // Clears the sprites of all 22 images of all 16 slots.
  void Clear();
  // Clears the sprite of one image of a slot.
  void ClearImage(int slot, int image);
  // Clears every image of a slot.
  void ClearSlot(int slot);
  // Shows slots 0 .. count-1 and hides the others.
  void ShowSlots(int count);

  engine::GameObject* Slot(int pos) const;
  engine::Image* ImageOf(int slot, int image) const;

 private:
  engine::SpritePtr Transparent() const;
};

}  // namespace pictures
