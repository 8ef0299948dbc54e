// A capture draft for the tests of its stored form and of the screen that
// keeps it.
#pragma once

#include "app/capture_draft.h"

namespace capture_draft_samples {

// A draft with a few stickers entered, the cube turned, a sticker selected.
inline capture_draft::Draft SomeEntries() {
  capture_draft::Draft d = capture_draft::Draft::Empty();
  d.colours[FRONT][0] = RED;
  d.colours[FRONT][1] = WHITE;
  d.colours[TOP][8] = BLUE;
  d.colours[BOTTOM][3] = YELLOW;
  d.selected = notation::Facelet{RIGHT, 6};
  d.pose = {FRONT, BOTTOM};
  return d;
}

}  // namespace capture_draft_samples
