/*
 * Builds the cube as a root object with a dark body and 54 sticker quads, and translates between
 * colour codes and sticker materials. A caller loads the materials once, builds the model with
 * them, and later repaints it from a grid with Paint. Face and index address a sticker the same
 * way in the position formula, the model's sticker table and the grid, so the three must stay in
 * step.
 */
#include "scenes/cube_model.h"

#include "cube/notation.h"

namespace cube_model {

namespace {

using engine::Vec3;

// Texture names by colour code (RED, BLUE, GREEN, YELLOW, ORANGE, WHITE).
constexpr std::array<const char*, 6> kTextureNames = {"Red",    "Blue",   "Green",
                                                      "Yellow", "Orange", "White"};
constexpr const char* kGrayTexture = "Gray";

constexpr float kStickerSize = 0.9f;    // of a piece's side
constexpr float kStickerLift = 0.012f;  // above the body's surface
// Just under the 3 units between opposite sticker planes. Half of it is 1.49, while stickers sit
// at 1.5 + 0.012 = 1.512, which keeps the two surfaces from coinciding.
constexpr float kBodySize = 2.98f;
constexpr engine::Color kBodyColour{0.07f, 0.075f, 0.09f, 1.0f};

// Asks the resources service for the texture if there is one, and otherwise falls back to a
// texture made from the bare name. The name matters beyond display, because ColourOf identifies a
// material by it.
engine::Material MakeMaterial(const std::string& name) {
  engine::Material m;
  m.name = name;
  m.color = engine::kWhite;
  engine::Resources* resources = engine::Services().resources;
  if (resources) m.mainTexture = resources->LoadTexture(std::string("Stickers/") + name);
  if (!m.mainTexture) m.mainTexture = engine::MakeTexture(name);
  return m;
}

// The direction that is "up" when looking straight at a face from outside.
Vec3 ViewUp(int face) {
  // Top and Bottom need an up direction of their own: their normals are parallel to kUp, which
  // would leave the sticker's roll undefined in LookRotation.
  if (face == TOP) return {0.0f, 0.0f, 1.0f};      // Back at the top of the view
  if (face == BOTTOM) return {0.0f, 0.0f, -1.0f};  // Front at the top of the view
  return engine::kUp;
}

}  // namespace

// Slot k holds the material of colour code k, since kTextureNames is in code order; Paint relies
// on this when it indexes by a grid value.
StickerMaterials LoadStickerMaterials() {
  StickerMaterials out;
  for (int k = 0; k < 6; ++k) out.colours[k] = MakeMaterial(kTextureNames[k]);
  out.gray = MakeMaterial(kGrayTexture);
  return out;
}

// Goes back from a material to its code by name, for example "Green" to 2. The texture's name
// counts first, the material's own name just when it has no texture. Gray gives kNoColour, while
// an unknown name gives nullopt, so a caller can tell an uncoloured sticker from a material that
// is not a sticker's.
std::optional<int32_t> ColourOf(const engine::Material& material) {
  const std::string& name = material.mainTexture ? material.mainTexture->name : material.name;
  for (int k = 0; k < 6; ++k)
    if (name == kTextureNames[k]) return k;
  if (name == kGrayTexture) return notation::kNoColour;
  return std::nullopt;
}

// The unit normal pointing out of the cube, with Front towards -Z. Bottom is handled by the
// default branch, which also catches a face out of range.
Vec3 FaceNormal(int face) {
  switch (face) {
    case FRONT:
      return {0.0f, 0.0f, -1.0f};
    case RIGHT:
      return {1.0f, 0.0f, 0.0f};
    case BACK:
      return {0.0f, 0.0f, 1.0f};
    case LEFT:
      return {-1.0f, 0.0f, 0.0f};
    case TOP:
      return {0.0f, 1.0f, 0.0f};
    default:
      return {0.0f, -1.0f, 0.0f};
  }
}

// Index runs row by row as the face is seen from outside: 5 is row 1, column 2. On Front that
// gives (1, 0, -1.5), on Back (-1, 0, 1.5), because left and right swap when the cube is seen from
// behind. Index 4 is the centre of each face.
Vec3 StickerPosition(int face, int index) {
  const float r = static_cast<float>(index / 3);
  const float c = static_cast<float>(index % 3);
  constexpr float h = 1.5f;
  switch (face) {
    case FRONT:
      return {c - 1.0f, 1.0f - r, -h};
    case RIGHT:
      return {h, 1.0f - r, c - 1.0f};
    case BACK:
      return {1.0f - c, 1.0f - r, h};
    case LEFT:
      return {-h, 1.0f - r, 1.0f - c};
    case TOP:
      return {c - 1.0f, h, 1.0f - r};
    default:
      return {c - 1.0f, -h, r - 1.0f};
  }
}

// Body and stickers are children of the root, so moving or turning the root carries the whole
// cube. The returned struct holds plain pointers to objects that belong to the world.
CubeModel BuildCubeModel(engine::World& world, const StickerMaterials& materials, Vec3 position,
                         engine::GameObject* parent) {
  CubeModel model;
  model.root = world.CreateObject(kCubeName, parent);
  model.root->SetLocalPosition(position);

  model.body = model.root->AddChild("Body");
  model.body->SetLocalScale(Vec3(kBodySize));
  auto* bodyRenderer = model.body->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube);
  bodyRenderer->material().name = "Body";
  bodyRenderer->material().color = kBodyColour;

  for (int face = 0; face < 6; ++face) {
    const Vec3 n = FaceNormal(face);
    // A sticker quad shows its -Z side: turn that side outwards, upright as
    // the face is looked at.
    const engine::Quat turn = engine::LookRotation(-n, ViewUp(face));
    for (int index = 0; index < 9; ++index) {
      engine::GameObject* s = model.root->AddChild(notation::StickerName({face, index}));
      s->SetLocalPosition(StickerPosition(face, index) + n * kStickerLift);
      s->SetLocalRotation(turn);
      s->SetLocalScale(Vec3(kStickerSize, kStickerSize, 1.0f));
      auto* renderer = s->AddComponent<engine::MeshRenderer>(engine::Mesh::Sticker);
      // Just the centre sticker starts with a colour, that of its face on a solved cube; the other
      // eight start gray.
      renderer->SetMaterial(index == 4 ? materials.colours[kSolvedFaceColours[face]]
                                       : materials.gray);
      s->AddComponent<engine::BoxCollider>(Vec3(0.0f), Vec3(1.0f, 1.0f, 0.02f));
      model.stickers[face][index] = s;
    }
  }
  return model;
}

// Repaints existing stickers and creates nothing. Empty slots and stickers without a renderer are
// skipped.
void Paint(const CubeModel& model, const StickerMaterials& materials, const Grid& grid) {
  for (int face = 0; face < 6; ++face)
    for (int index = 0; index < 9; ++index) {
      engine::GameObject* s = model.stickers[face][index];
      if (!s) continue;
      auto* renderer = s->GetComponent<engine::MeshRenderer>();
      if (!renderer) continue;
      const int32_t colour = grid[face][index];
      // The range check guards the array index: a value outside 0 to 5 is shown gray.
      renderer->SetMaterial(colour >= 0 && colour < 6 ? materials.colours[colour] : materials.gray);
    }
}

}  // namespace cube_model
