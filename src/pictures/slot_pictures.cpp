/*
 * Paints one move into the fixed images of a slot, and clears or hides slots. DrawMove fetches the
 * move's set, resets the slot's images, then places front, top and side or bottom blocks and the
 * border, each through ImageOf, which yields null when the container, slot or image is missing.
 * The clearing methods use the same lookup and pass over missing images.
 */
#include "pictures/slot_pictures.h"

namespace pictures {

engine::GameObject* SlotPictures::Slot(int pos) const {
  if (!container || pos < 0) return nullptr;
  return container->child(pos);
}

engine::Image* SlotPictures::ImageOf(int slot, int image) const {
  engine::GameObject* s = Slot(slot);
  engine::GameObject* o = s ? s->child(image) : nullptr;
  return o ? o->GetComponent<engine::Image>() : nullptr;
}

engine::SpritePtr SlotPictures::Transparent() const {
  return sets ? sets->transparent : nullptr;
}

bool SlotPictures::DrawMove(int pos, int rM, const Grid& view) {
  // The set is tested before the slot, so an unknown move or absent sets return true even when the
  // slot does not exist.
  const CubeMoves* set = sets ? sets->Set(rM) : nullptr;
  if (!set) return true;
  if (!Slot(pos)) return false;
  bool ok = true;
  auto put = [&](int image, engine::SpritePtr sprite) {
    if (engine::Image* img = ImageOf(pos, image))
      img->SetSprite(std::move(sprite));
    else
      ok = false;
  };
  const engine::SpritePtr transparent = Transparent();
  // The block of `face` at [row][column], in the colour of view[seenFace][seen].
  auto block = [&](int face, int row, int column, int seenFace, int seen) {
    return set->Block(face, 3 * row + column, view[seenFace][seen]);
  };
  for (int i = 0; i <= 17; ++i) put(i, nullptr);
  // L' and R write nothing to images 18 to 20 later on, so without this reset they would keep the
  // side blocks or border of the move drawn there before.
  for (int i = 18; i <= 20; ++i) put(i, transparent);

  for (int k = 0; k < 9; ++k) put(k, block(FRONT, k / 3, k % 3, FRONT, k));

  if (rM == B || rM == BR || rM == F || rM == FR || rM == L || rM == RR) {
    for (int k = 0; k < 9; ++k) put(9 + k, block(TOP, k / 3, k % 3, TOP, k));
    put(18, set->MoveBorder);
    for (int i = 19; i <= 21; ++i) put(i, transparent);
    return ok;
  }

  // Closes the gaps left by the column that is not drawn. For L', k = 0 is skipped, so k = 1 lands
  // on image 9 + 1 - 1 = 9, and k = 8, after three skips, on 14. Images 15 to 17 are then free for
  // the bottom blocks.
  int skipped = 0;
  for (int k = 0; k < 9; ++k) {
    if ((rM == LR && k % 3 == 0) || (rM == R && k % 3 == 2)) {
      ++skipped;
      continue;
    }
    engine::SpritePtr sprite = block(TOP, k / 3, k % 3, TOP, k);
    if (!sprite)
      engine::LogLine(std::to_string(rM) + " " + std::to_string(pos) + " " + std::to_string(9 + k));
    put(9 + k - skipped, sprite);
  }
  for (int c = 0; c < 3; ++c) {
    switch (rM) {
      case D:
        put(18 + c, block(LEFT, 2, c, LEFT, 6 + c));
        break;
      case DR:
        put(18 + c, block(RIGHT, 2, c, RIGHT, 6 + c));
        break;
      case U:
        put(18 + c, block(RIGHT, 0, c, RIGHT, c));
        break;
      case UR:
        put(18 + c, block(LEFT, 0, c, LEFT, c));
        break;
      case LR:  // the left column of the bottom face, top to bottom
        put(15 + c, block(BOTTOM, c, 0, BOTTOM, 3 * c));
        break;
      case R:  // the right column of the bottom face
        put(15 + c, block(BOTTOM, c, 2, BOTTOM, 3 * c + 2));
        break;
      default:
        break;
    }
  }
  put(21, set->MoveBorder);
  return ok;
}

void SlotPictures::ClearImage(int slot, int image) {
  if (engine::Image* img = ImageOf(slot, image)) img->SetSprite(nullptr);
}

void SlotPictures::ClearSlot(int slot) {
  for (int image = 0; image < kImagesPerSlot; ++image) ClearImage(slot, image);
}

void SlotPictures::Clear() {
  for (int slot = 0; slot < kSlots; ++slot) ClearSlot(slot);
}

// Walks the children really present, not kSlots; a count of zero or less hides them all.
void SlotPictures::ShowSlots(int count) {
  if (!container) return;
  for (int slot = 0; slot < container->childCount(); ++slot)
    container->child(slot)->SetActive(slot < count);
}

}  // namespace pictures
