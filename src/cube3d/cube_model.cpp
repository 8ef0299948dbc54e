/*
 * Builds the cube as piece objects carrying sticker quads, and shows a facelet grid on them.
 * Stickers are children of their pieces, so PlaceLayer and ResetPieces move only pieces and the
 * stickers follow. Neither of them touches colours: BuildCubeModel sets the first ones and Paint
 * replaces them from a grid. FaceNormal and StickerPosition define the geometry that the building,
 * turning and orientation code shares.
 */
#include "cube3d/cube_model.h"

#include <cmath>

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

engine::Material MakeMaterial(const std::string& name) {
  engine::Material m;
  m.name = name;
  m.color = engine::kWhite;
  engine::Resources* resources = engine::Services().resources;
  // Without a resource service or a loaded texture, a texture made from the bare name stands in.
  // ColourOf later recognises a material by its texture's name.
  if (resources) m.mainTexture = resources->LoadTexture(std::string("Stickers/") + name);
  if (!m.mainTexture) m.mainTexture = engine::MakeTexture(name);
  return m;
}

// The direction that is "up" when looking straight at a face from outside.
Vec3 ViewUp(int face) {
  // Top and Bottom are viewed along the Y axis, so their up direction has to lie in the XZ plane.
  if (face == TOP) return {0.0f, 0.0f, 1.0f};      // Back at the top of the view
  if (face == BOTTOM) return {0.0f, 0.0f, -1.0f};  // Front at the top of the view
  return engine::kUp;
}

}  // namespace

StickerMaterials LoadStickerMaterials() {
  StickerMaterials out;
  for (int k = 0; k < 6; ++k) out.colours[k] = MakeMaterial(kTextureNames[k]);
  out.gray = MakeMaterial(kGrayTexture);
  return out;
}

std::optional<int32_t> ColourOf(const engine::Material& material) {
  // The texture's name wins over the material's own. Gray gives kNoColour, while an unknown name
  // gives nullopt, so the two cases stay distinct.
  const std::string& name = material.mainTexture ? material.mainTexture->name : material.name;
  for (int k = 0; k < 6; ++k)
    if (name == kTextureNames[k]) return k;
  if (name == kGrayTexture) return notation::kNoColour;
  return std::nullopt;
}

// Front faces -Z here, whereas the frames in cube/whole_cube.h put it at +Z, so vectors of the two
// must not be mixed. A face outside 0 to 4 is taken as Bottom.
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

// Indices run row by row from 0 to 8 as seen from outside. Front 2 has r = 0 and c = 2 and lands
// at (1, 1, -1.5); Right 0 lands at (1.5, 1, -1).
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

glm::ivec3 PieceOfSticker(int face, int index) {
  // Half a unit inwards from the surface is the piece's centre: Front 2 and Right 0 both reach (1,
  // 1, -1), the corner they share. Rounding keeps a slightly inexact float from being truncated to
  // the wrong place.
  const Vec3 centre = StickerPosition(face, index) - FaceNormal(face) * 0.5f;
  return {static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y)),
          static_cast<int>(std::lround(centre.z))};
}

std::string PieceName(glm::ivec3 place) {
  return "Piece " + std::to_string(place.x) + " " + std::to_string(place.y) + " " +
         std::to_string(place.z);
}

engine::Quat HeldRotation(const Grid& grid, int32_t topColour, int32_t frontColour) {
  int top = -1;
  int front = -1;
  for (int face = 0; face < 6; ++face) {
    // If several centres show the same colour, the lowest face index is used.
    if (grid[face][4] == topColour && top < 0) top = face;
    if (grid[face][4] == frontColour && front < 0) front = face;
  }
  if (top < 0 || front < 0) return engine::QuatIdentity();
  const Vec3 up = FaceNormal(top);
  const Vec3 towards = FaceNormal(front);
  // The dot product is 0 for neighbouring faces and 1 or -1 for the same or opposite ones, which
  // cannot be top and front together.
  if (std::abs(glm::dot(up, towards)) > 0.5f) return engine::QuatIdentity();
  // LookRotation turns +Z to the face's inward normal and +Y to the top;
  // its inverse brings that face to -Z and the top to +Y.
  return glm::inverse(engine::LookRotation(-towards, up));
}

int FaceTowards(engine::Quat rotation, Vec3 direction) {
  int best = FRONT;
  // Lower than the dot product of two unit vectors can be, so the first face is accepted. The
  // strict comparison below leaves ties with the lower index.
  float most = -2.0f;
  for (int face = 0; face < 6; ++face) {
    const float d = glm::dot(rotation * FaceNormal(face), direction);
    if (d > most) {
      most = d;
      best = face;
    }
  }
  return best;
}

// Angles are in degrees. With both at 0 the camera is at (0, 0, -distance), looking at Front;
// azimuth 90 moves it to the Right side, and positive elevation raises it.
Vec3 CameraPosition(float distance, float elevation, float azimuth) {
  const float e = glm::radians(elevation);
  const float a = glm::radians(azimuth);
  return distance * Vec3(std::sin(a) * std::cos(e), std::sin(e), -std::cos(a) * std::cos(e));
}

CubeModel BuildCubeModel(engine::World& world, const StickerMaterials& materials, Vec3 position,
                         engine::GameObject* parent) {
  CubeModel model;
  model.root = world.CreateObject(kCubeName, parent);
  model.root->SetLocalPosition(position);

  // Pieces come before stickers, which look up their parent in model.pieces. This needs PieceIndex
  // to be the inverse of PiecePlace.
  for (int k = 0; k < kPieces; ++k) {
    const glm::ivec3 place = PiecePlace(k);
    engine::GameObject* piece = model.root->AddChild(PieceName(place));
    piece->SetLocalPosition(Vec3(place));
    auto* body = piece->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube);
    body->material().name = "Body";
    body->material().color = kBodyColour;
    model.pieces[static_cast<size_t>(k)] = piece;
  }

  for (int face = 0; face < 6; ++face) {
    const Vec3 n = FaceNormal(face);
    // A sticker quad shows its -Z side: turn that side outwards, upright as
    // the face is looked at.
    const engine::Quat turn = engine::LookRotation(-n, ViewUp(face));
    for (int index = 0; index < 9; ++index) {
      const glm::ivec3 place = PieceOfSticker(face, index);
      engine::GameObject* piece = model.pieces[static_cast<size_t>(PieceIndex(place))];
      engine::GameObject* s = piece->AddChild(notation::StickerName({face, index}));
      // The piece already sits at its place, so that is subtracted to get a local position. For
      // Front 4, (0, 0, -1.5) less (0, 0, -1) plus the lift gives (0, 0, -0.512).
      s->SetLocalPosition(StickerPosition(face, index) - Vec3(place) + n * kStickerLift);
      s->SetLocalRotation(turn);
      s->SetLocalScale(Vec3(kStickerSize, kStickerSize, 1.0f));
      auto* renderer = s->AddComponent<engine::MeshRenderer>(engine::Mesh::Sticker);
      // Centres start in their solved colours; the other stickers stay gray until Paint is called.
      renderer->SetMaterial(index == 4 ? materials.colours[kSolvedFaceColours[face]]
                                       : materials.gray);
      s->AddComponent<engine::BoxCollider>(Vec3(0.0f), Vec3(1.0f, 1.0f, 0.02f));
      model.stickers[face][index] = s;
    }
  }
  return model;
}

void Paint(const CubeModel& model, const StickerMaterials& materials, const Grid& grid) {
  for (int face = 0; face < 6; ++face)
    for (int index = 0; index < 9; ++index) {
      engine::GameObject* s = model.stickers[face][index];
      if (!s) continue;
      auto* renderer = s->GetComponent<engine::MeshRenderer>();
      if (!renderer) continue;
      const int32_t colour = grid[face][index];
      // Centres follow the grid too, and a value outside 0 to 5 shows as gray instead of indexing
      // past the materials.
      renderer->SetMaterial(colour >= 0 && colour < 6 ? materials.colours[colour] : materials.gray);
    }
}

engine::GameObject* MakeCamera(engine::World& world, float distance, float fieldOfView,
                               float elevation, float azimuth, float minAspect) {
  engine::GameObject* camera = world.CreateObject("Main Camera");
  auto* lens = camera->AddComponent<engine::Camera>();
  lens->fieldOfView = fieldOfView;
  lens->minAspect = minAspect;
  // The position must be set before LookAt, since the direction to the origin depends on it.
  camera->SetPosition(CameraPosition(distance, elevation, azimuth));
  camera->LookAt(Vec3(0.0f));
  return camera;
}

Layer LayerOf(int face) {
  Layer layer{};
  const glm::ivec3 axis = glm::ivec3(FaceNormal(face));
  for (int k = 0; k < kPieces; ++k) {
    const glm::ivec3 place = PiecePlace(k);
    // The dot product is the place's coordinate along the face normal: Right selects x = 1, and
    // Front, with normal (0, 0, -1), selects z = -1.
    layer[static_cast<size_t>(k)] = place.x * axis.x + place.y * axis.y + place.z * axis.z == 1;
  }
  return layer;
}

void PlaceLayer(const CubeModel& model, const Layer& layer, int face, float degrees) {
  const engine::Quat turn = engine::AngleAxis(degrees, FaceNormal(face));
  for (int k = 0; k < kPieces; ++k) {
    engine::GameObject* piece = model.pieces[static_cast<size_t>(k)];
    if (!piece || !layer[static_cast<size_t>(k)]) continue;
    // Computed from the resting place rather than the current one, so degrees is the total angle
    // so far and repeated calls do not add up. Pieces outside the layer are left as they are.
    piece->SetLocalPosition(turn * Vec3(PiecePlace(k)));
    piece->SetLocalRotation(turn);
  }
}

// Puts the pieces back at rest with their present colours. After a finished turn the turned grid
// has to be painted as well, or the cube shows its look from before the turn.
void ResetPieces(const CubeModel& model) {
  for (int k = 0; k < kPieces; ++k) {
    engine::GameObject* piece = model.pieces[static_cast<size_t>(k)];
    if (!piece) continue;
    piece->SetLocalPosition(Vec3(PiecePlace(k)));
    piece->SetLocalRotation(engine::QuatIdentity());
  }
}

float TurnDegrees(int quarters) {
  // In C++ the remainder of a negative number is not positive, hence the added 4: -1 becomes 3 and
  // gives -90, a short turn back instead of 270. 5 gives 90 and -2 gives 180.
  const int q = ((quarters % 4) + 4) % 4;
  return q == 3 ? -90.0f : 90.0f * static_cast<float>(q);
}

float EaseTurn(float t) {
  t = engine::Clamp01(t);
  // Starts and ends with zero speed: 0, 0.25, 0.5 and 1 map to 0, 0.15625, 0.5 and 1. Clamping
  // first keeps an overshooting t from running the curve backwards.
  return t * t * (3.0f - 2.0f * t);
}

Outlines AddOutlines(const CubeModel& model) {
  // The sticker's visible side faces its local -Z: a little behind it.
  constexpr float kOutlineDepth = 0.006f;
  Outlines outlines{};
  for (int face = 0; face < 6; ++face)
    for (int index = 0; index < 9; ++index) {
      engine::GameObject* sticker =
          model.stickers[static_cast<size_t>(face)][static_cast<size_t>(index)];
      // A missing sticker leaves a null entry in the result.
      if (!sticker) continue;
      engine::GameObject* outline = sticker->AddChild("Outline");
      // Local +Z points into the cube, and the depth is half of kStickerLift, so the outline lies
      // between the sticker and the body.
      outline->SetLocalPosition(Vec3(0.0f, 0.0f, kOutlineDepth));
      auto* renderer = outline->AddComponent<engine::MeshRenderer>(engine::Mesh::Sticker);
      renderer->material().name = "Outline";
      // Outlines start hidden and appear only once activated.
      outline->SetActive(false);
      outlines[static_cast<size_t>(face)][static_cast<size_t>(index)] = outline;
    }
  return outlines;
}

}  // namespace cube_model
