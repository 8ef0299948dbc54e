/*
 * Turns a move token and a facelet grid into stacked block sprites, and a move sequence into a row
 * of such pictures or a turned grid. AddStrip calls AddMove for each token; AddMove and AddState
 * go through AddStack, which makes an empty panel at once and leaves its images to a
 * DeferredBuild. When that starts, Layers picks the sprites from the shared sets. A token without
 * a set yields no sprites, so its picture keeps just its panel and, for a move, the label.
 */
#include "pictures/stacked_pictures.h"

#include <algorithm>

#include "cube/move.h"
#include "cube/turns.h"

namespace pictures {

namespace {

// Faces in drawing order: front, top, then the side and bottom blocks that
// some moves show.
constexpr std::array<int, 5> kFaceOrder{FRONT, TOP, RIGHT, LEFT, BOTTOM};

}  // namespace

void DeferredBuild::Start() {
  // Moving the callback into a local frees its captures, among them the share in the picture sets,
  // when Start returns instead of when the component dies. A moved-from std::function has an
  // unspecified state, hence the explicit null.
  auto run = std::move(build);
  build = nullptr;
  if (run) run(*gameObject());
}

bool StackedPictures::Has(std::string_view token) const {
  const CubeMoves* set = sets_ ? sets_->Set(PictureSets::MoveStringToInt(token)) : nullptr;
  if (!set) return false;
  for (int face : kFaceOrder)
    for (int index = 0; index < 9; ++index)
      if (set->HasBlock(face, index)) return true;
  return false;
}

std::vector<engine::SpritePtr> StackedPictures::Layers(std::string_view token, const Grid& grid,
                                                       bool withBorder) const {
  std::vector<engine::SpritePtr> layers;
  const CubeMoves* set = sets_ ? sets_->Set(PictureSets::MoveStringToInt(token)) : nullptr;
  if (!set) return layers;
  // A block without a sprite is skipped, so a position in the result is a drawing position and not
  // a block index.
  for (int face : kFaceOrder)
    for (int index = 0; index < 9; ++index)
      if (engine::SpritePtr block = set->Block(face, index, grid[face][index]))
        layers.push_back(std::move(block));
  if (withBorder && set->MoveBorder) layers.push_back(set->MoveBorder);
  return layers;
}

engine::GameObject* StackedPictures::AddStack(engine::GameObject* parent, const std::string& name,
                                              const std::string& token, const Grid& grid,
                                              bool withBorder) const {
  engine::GameObject* stack = engine::MakePanel(parent, name + " layers", "picture-stack");
  // The stack holds its own copy of the drawer, which shares the sets.
  stack->AddComponent<DeferredBuild>(
      [self = *this, name, token, grid, withBorder](engine::GameObject& o) {
        // The grid was captured by value: the colours are those at the time of the AddStack call,
        // although AddStrip has turned its own grid since.
        const std::vector<engine::SpritePtr> layers = self.Layers(token, grid, withBorder);
        for (size_t i = 0; i < layers.size(); ++i) {
          engine::GameObject* layer =
              engine::MakeImage(&o, name + " layer " + std::to_string(i), layers[i], "layer");
          if (i > 0) layer->SetUiRect({0.0f, 0.0f, 1.0f, 1.0f});
        }
      });
  return stack;
}

engine::GameObject* StackedPictures::AddMove(engine::GameObject* parent, const std::string& name,
                                             const std::string& token, const Grid& grid) const {
  engine::GameObject* picture = engine::MakePanel(parent, name, "picture move-picture");
  AddStack(picture, name, token, grid, true);
  engine::MakeText(picture, name + " label", token, "caption move-label");
  return picture;
}

engine::GameObject* StackedPictures::AddStrip(engine::GameObject* parent, const std::string& name,
                                              std::string_view moves, const Grid& start) const {
  engine::GameObject* row = engine::MakePanel(parent, name, "picture-row move-strip");
  Grid grid = start;
  int k = 0;
  for (const std::string& token : SplitMoves(moves)) {
    // Draw first, then turn: for "R U" the first picture shows `start` and the second shows
    // `start` after R.
    AddMove(row, name + " move " + std::to_string(k++), token, grid);
    turns::TurnToken(grid, token);
  }
  return row;
}

engine::GameObject* StackedPictures::AddState(engine::GameObject* parent, const std::string& name,
                                              const Grid& grid) const {
  // The picture set of F shows the whole front and top faces at rest.
  engine::GameObject* picture = engine::MakePanel(parent, name, "picture cube-state");
  AddStack(picture, name, "F", grid, false);
  return picture;
}

std::vector<std::string> SplitMoves(std::string_view moves) {
  std::vector<std::string> tokens;
  size_t start = 0;
  // An empty piece gives no token, so doubled, leading or trailing spaces do no harm. For "R U"
  // (size 3) start goes 0, 2, 4 and the loop ends.
  while (start <= moves.size()) {
    size_t end = moves.find(' ', start);
    if (end == std::string_view::npos) end = moves.size();
    if (end > start) tokens.emplace_back(moves.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

Grid ApplyMoves(Grid grid, std::string_view moves) {
  for (const std::string& token : SplitMoves(moves)) turns::TurnToken(grid, token);
  return grid;
}

Grid CaseBefore(std::string_view moves, const Grid& after) {
  std::vector<std::string> tokens = SplitMoves(moves);
  std::reverse(tokens.begin(), tokens.end());
  Grid grid = after;
  // Undoing runs from the last move to the first: for "R U" the inverse of U is applied, then the
  // inverse of R.
  for (const std::string& token : tokens) turns::TurnToken(grid, notation::InverseToken(token));
  return grid;
}

}  // namespace pictures
