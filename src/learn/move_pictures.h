// Move pictures for the teaching screens, stacked from the layers of the
// picture sets "Images/<token>" (one block layer per sticker position and
// colour, named by three characters: face index, sticker index, colour
// letter; plus the border "<token>" with the cube body and the arrow).
//
// A picture is coloured from a facelet grid seen from the front: block
// (face f, sticker k) takes the layer of the colour grid[f][k]. The layers of
// a picture are Image objects under one "picture-stack" object; the first
// lies in the flow and gives the stack its size, the others are placed over
// it (UiRect 0, 0, 1, 1), the border last. The layers of a picture are made
// when the picture is first shown (a page holds some hundred layers), so keep
// the MovePictures in a shared_ptr: the pictures hold on to it until then.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cube/grid.h"
#include "platform/engine.h"

// Runs `build` once, when its object is first shown.
class DeferredBuild : public engine::Component {
 public:
  explicit DeferredBuild(std::function<void(engine::GameObject&)> b) : build(std::move(b)) {}
  void Start() override;
  std::function<void(engine::GameObject&)> build;
};

class MovePictures : public std::enable_shared_from_this<MovePictures> {
 public:
  // The twelve move tokens in move-code order.
  static const std::array<std::string, 12>& Tokens();

  // Loads the picture sets of the twelve tokens through the Resources
  // service. Missing sets or layers leave those pictures (partly) empty.
  void Load();

  // True when the set of `token` has at least one block layer.
  bool Has(const std::string& token) const;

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

  // The sprites a picture of `token` on `grid` stacks, bottom first (the
  // border last unless `withBorder` is false).
  std::vector<engine::SpritePtr> Layers(const std::string& token, const Grid& grid,
                                        bool withBorder = true) const;

 private:
  struct Block {
    int face = 0;
    int index = 0;
    std::array<engine::SpritePtr, 6> byColour;
  };
  struct Set {
    std::vector<Block> blocks;  // drawing order
    engine::SpritePtr border;
  };
  // The stack object; its layers come when it is first shown.
  engine::GameObject* AddStack(engine::GameObject* parent, const std::string& name,
                               const std::string& token, const Grid& grid, bool withBorder) const;

  std::map<std::string, Set> sets_;
};

// Move tokens of a sequence written with single spaces ("R U R'").
std::vector<std::string> SplitMoves(std::string_view moves);
// `grid` turned by every token of `moves`.
Grid ApplyMoves(Grid grid, std::string_view moves);
// The grid from which `moves` lead to `after`: `after` with the inverse
// sequence applied (the case a sequence solves).
Grid CaseBefore(std::string_view moves, const Grid& after);
