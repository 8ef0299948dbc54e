// Move pictures as stacks of layers, for the teaching screens: the blocks of
// a picture set (picture_sets.h) coloured from a facelet grid seen from the
// front, bottom first, the border last. Block (face f, index k) takes the
// texture of the colour grid[f][k].
//
// The layers of a picture are Image objects under one "picture-stack"
// object; the first lies in the flow and gives the stack its size, the others
// are placed over it (UiRect 0, 0, 1, 1). A page holds some hundred layers,
// so they are made when the picture is first shown: each stack keeps the
// picture sets alive until then.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cube/grid.h"
#include "pictures/picture_sets.h"
#include "platform/engine.h"

namespace pictures {

// Runs `build` once, when its object is first shown.
class DeferredBuild : public engine::Component {
 public:
  explicit DeferredBuild(std::function<void(engine::GameObject&)> b) : build(std::move(b)) {}
  void Start() override;
  std::function<void(engine::GameObject&)> build;
};

class StackedPictures {
 public:
  explicit StackedPictures(std::shared_ptr<const PictureSets> sets) : sets_(std::move(sets)) {}

  // True when the set of `token` has at least one block.
  bool Has(std::string_view token) const;

  // A picture of `token` on `grid`: an object `name` (role "picture") with
  // the layer stack and a label with the token.
  engine::GameObject* AddMove(engine::GameObject* parent, const std::string& name,
                              const std::string& token, const Grid& grid) const;
  // A row (role "picture-row") with one picture per token of `moves`, each
  // drawn on the cube as it is just before that move, starting from `start`.
  engine::GameObject* AddStrip(engine::GameObject* parent, const std::string& name,
                               std::string_view moves, const Grid& start) const;
  // The cube alone, front and top faces, without an arrow (role "picture
  // cube-state").
  engine::GameObject* AddState(engine::GameObject* parent, const std::string& name,
                               const Grid& grid) const;

  // The sprites a picture of `token` on `grid` stacks, bottom first: the
  // front blocks, the top, the right, the left and the bottom ones, then the
  // border unless `withBorder` is false.
  std::vector<engine::SpritePtr> Layers(std::string_view token, const Grid& grid,
                                        bool withBorder = true) const;

 private:
  // The stack object; its layers come when it is first shown.
  engine::GameObject* AddStack(engine::GameObject* parent, const std::string& name,
                               const std::string& token, const Grid& grid, bool withBorder) const;

  std::shared_ptr<const PictureSets> sets_;
};

// ---- Move sequences on grids ----

// Move tokens of a sequence written with single spaces ("R U R'").
std::vector<std::string> SplitMoves(std::string_view moves);
// `grid` turned by every token of `moves`.
Grid ApplyMoves(Grid grid, std::string_view moves);
// The grid from which `moves` lead to `after`: `after` with the inverse
// sequence applied (the case a sequence solves).
Grid CaseBefore(std::string_view moves, const Grid& after);

}  // namespace pictures
