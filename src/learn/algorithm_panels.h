// What the 21 picture panels of the algorithm pages show, and their builder.
//
// Panels 0 and 1 teach the notation: six items each (faces F R U L B D), an
// item being a caption (child 0) and pictures (child 1, and for panel 1 the
// half turn as child 2). The other panels show the sequences the solver
// uses, each as a strip of move pictures drawn from the case it solves; the
// stage overviews (panels 2, 7, 12) show the cube once that stage is done.
// Panel 15 holds three steps: child 3s a strip, 3s + 1 the cube after it,
// 3s + 2 the caption.
#pragma once

#include <string>
#include <vector>

#include "cube/grid.h"
#include "learn/algorithm_pages.h"
#include "pictures/stacked_pictures.h"
#include "platform/engine.h"

namespace algorithm_panels {

// Faces of the notation items, in caption order.
inline constexpr const char* kNotationFaces[6] = {"F", "R", "U", "L", "B", "D"};

// One strip: `moves` drawn from `start`, the cube just before the first move.
struct Strip {
  std::string moves;
  Grid start{};
};

struct Panel {
  enum class Kind { Notation, Goal, Strips, Steps };
  Kind kind = Kind::Strips;
  std::vector<Strip> strips;  // Strips: one or more rows; Steps: the three steps in order
  Grid goal{};                // Goal: the cube after the stage
};

// The panels, in panel order (kPanelCount of them).
const std::vector<Panel>& Panels();

// Builds the panels as the children of `tutorial`, in panel order. Captions
// start empty; the screen writes them.
void BuildPanels(engine::GameObject* tutorial, const pictures::StackedPictures& pictures);

}  // namespace algorithm_panels
