/*
 * Draws cube pictures for move tokens by stacking one sprite per visible sticker, chosen by the
 * colour in a grid. Load sorts the textures into one set per token, and Layers picks from a set
 * the sprites that match a grid. AddMove, AddStrip and AddState lay out panels through AddStack,
 * which puts off making the images until the component's Start. The free functions at the end
 * split move text and carry a grid forwards or backwards through it.
 */
#include "learn/move_pictures.h"

#include <algorithm>

#include "cube/turns.h"

namespace {

// The place of a letter is the colour value held in the grid cells: R is 0, W is 5. Layers indexes
// byColour with those values, so the order must match the grid's numbering.
constexpr char kColourLetters[] = "RBGYOW";
// Faces in drawing order: front, top, then the side and bottom blocks that
// some moves show.
constexpr std::array<int, 5> kFaceOrder{FRONT, TOP, RIGHT, LEFT, BOTTOM};

int ColourOfLetter(char c) {
  // The bound of 6 keeps the string's closing null character from matching as a colour.
  for (int k = 0; k < 6; ++k)
    if (kColourLetters[k] == c) return k;
  return -1;
}

std::string Inverse(const std::string& token) {
  // Expects a quarter turn, one face letter with or without a prime: U' gives U, and U gives U'.
  if (token.size() == 2) return token.substr(0, 1);
  return token + "'";
}

}  // namespace

void DeferredBuild::Start() {
  // The function is moved out and the member cleared before it runs, so a second Start builds
  // nothing, and what the function captured is released when this call returns.
  auto run = std::move(build);
  build = nullptr;
  if (run) run(*gameObject());
}

const std::array<std::string, 12>& MovePictures::Tokens() {
  static const std::array<std::string, 12> tokens{"B", "B'", "D", "D'", "F", "F'",
                                                  "L", "L'", "R", "R'", "U", "U'"};
  return tokens;
}

void MovePictures::Load() {
  sets_.clear();
  engine::Resources* resources = engine::Services().resources;
  if (!resources) return;
  for (const std::string& token : Tokens()) {
    Set set;
    std::map<std::pair<int, int>, Block> blocks;
    for (const engine::TexturePtr& texture : resources->LoadAllTextures("Images/" + token)) {
      // A block texture's name is face digit, sticker digit, colour letter: 04R is face 0, sticker
      // 4, colour 0. Names of another length, such as a bare token, are passed over.
      if (!texture || texture->name.size() != 3) continue;
      const char f = texture->name[0], i = texture->name[1];
      const int colour = ColourOfLetter(texture->name[2]);
      if (f < '0' || f > '5' || i < '0' || i > '8' || colour < 0) continue;
      // Textures that differ only in the colour letter gather in one block, so a block holds up to
      // six sprites.
      Block& b = blocks[{f - '0', i - '0'}];
      b.face = f - '0';
      b.index = i - '0';
      b.byColour[colour] = engine::MakeSprite(texture);
    }
    // The map would give the blocks in face number order; this loop puts them in drawing order
    // instead. Back is not in that order, so its blocks are dropped.
    for (int face : kFaceOrder)
      for (int index = 0; index < 9; ++index)
        if (auto it = blocks.find({face, index}); it != blocks.end())
          set.blocks.push_back(it->second);
    set.border = engine::MakeSprite(resources->LoadTexture("Images/" + token + "/" + token));
    sets_[token] = std::move(set);
  }
}

bool MovePictures::Has(const std::string& token) const {
  auto it = sets_.find(token);
  return it != sets_.end() && !it->second.blocks.empty();
}

std::vector<engine::SpritePtr> MovePictures::Layers(const std::string& token, const Grid& grid,
                                                    bool withBorder) const {
  std::vector<engine::SpritePtr> layers;
  auto it = sets_.find(token);
  if (it == sets_.end()) return layers;
  for (const Block& b : it->second.blocks) {
    const int colour = grid[b.face][b.index];
    // A cell with a value outside 0 to 5, or a colour without a sprite, leaves a gap in the
    // picture rather than failing.
    if (colour >= 0 && colour < 6 && b.byColour[colour]) layers.push_back(b.byColour[colour]);
  }
  if (withBorder && it->second.border) layers.push_back(it->second.border);
  return layers;
}

engine::GameObject* MovePictures::AddStack(engine::GameObject* parent, const std::string& name,
                                           const std::string& token, const Grid& grid,
                                           bool withBorder) const {
  engine::GameObject* stack = engine::MakePanel(parent, name + " layers", "picture-stack");
  // The shared pointer keeps the picture sets alive until the build has run. It requires this
  // object to be owned by a shared_ptr already.
  std::shared_ptr<const MovePictures> self = shared_from_this();
  // The grid is captured by copy because AddStrip goes on turning its own grid after this call,
  // long before the images are made.
  stack->AddComponent<DeferredBuild>([self, name, token, grid, withBorder](engine::GameObject& o) {
    const std::vector<engine::SpritePtr> layers = self->Layers(token, grid, withBorder);
    for (size_t i = 0; i < layers.size(); ++i) {
      engine::GameObject* layer =
          engine::MakeImage(&o, name + " layer " + std::to_string(i), layers[i], "layer");
      if (i > 0) layer->SetUiRect({0.0f, 0.0f, 1.0f, 1.0f});
    }
  });
  return stack;
}

engine::GameObject* MovePictures::AddMove(engine::GameObject* parent, const std::string& name,
                                          const std::string& token, const Grid& grid) const {
  engine::GameObject* picture = engine::MakePanel(parent, name, "picture move-picture");
  AddStack(picture, name, token, grid, true);
  engine::MakeText(picture, name + " label", token, "caption move-label");
  return picture;
}

engine::GameObject* MovePictures::AddStrip(engine::GameObject* parent, const std::string& name,
                                           std::string_view moves, const Grid& start) const {
  engine::GameObject* row = engine::MakePanel(parent, name, "picture-row move-strip");
  Grid grid = start;
  int k = 0;
  for (const std::string& token : SplitMoves(moves)) {
    // Each picture shows the cube before its move, so the turn comes after the drawing. For "F F"
    // the first picture shows the start and the second the cube after one F.
    AddMove(row, name + " move " + std::to_string(k++), token, grid);
    turns::TurnToken(grid, token);
  }
  return row;
}

engine::GameObject* MovePictures::AddState(engine::GameObject* parent, const std::string& name,
                                           const Grid& grid) const {
  // The picture set of F shows the whole front and top faces at rest.
  engine::GameObject* picture = engine::MakePanel(parent, name, "picture cube-state");
  AddStack(picture, name, "F", grid, false);
  return picture;
}

std::vector<std::string> SplitMoves(std::string_view moves) {
  std::vector<std::string> tokens;
  size_t start = 0;
  // Runs of spaces, and spaces at either end, give no empty tokens. Empty text passes through
  // once, adds nothing and ends.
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
  // Undoing a sequence means inverting each move in reverse order: for "U F F" the grid is turned
  // by F', F', U'. Applying the moves to the result with ApplyMoves gives `after` again, provided
  // every token is a quarter turn.
  std::reverse(tokens.begin(), tokens.end());
  Grid grid = after;
  for (const std::string& token : tokens) turns::TurnToken(grid, Inverse(token));
  return grid;
}
