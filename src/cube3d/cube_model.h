// The 3D cube shared by the screens that show one (the capture screen, the
// tour, the solution screen's player): 27 pieces, each a unit
// cube with a dark body, and 54 hit-testable sticker objects named "Front 0"
// … "Bottom 8", placed so that each face shows its stickers 0..8 row by row
// as seen from outside (the side faces with Top up, Top from above with Back
// at the top of the view, Bottom from below with Front at the top of the
// view).
//
// The stickers are named by notation::StickerName. Each sticker is a child of
// the piece it lies on, so a layer turns by turning its nine pieces; the
// pieces are children of the cube object and are named "Piece x y z" after
// their place (x, y, z each -1, 0 or 1), where they sit at rest.
//
// The cube's own space: left-handed, +X right, +Y up, +Z away from a viewer
// at the default camera pose. Front faces -Z (the viewer), Back +Z, Right +X,
// Left -X, Top +Y, Bottom -Y. Pieces are unit cubes; the cube spans -1.5..1.5.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cube/grid.h"
#include "platform/engine.h"

namespace cube_model {

// The name of the cube object.
inline constexpr const char* kCubeName = "Torvic's cube";

// Sticker materials: `colours[k]` shows colour code k, `gray` a sticker that
// has no colour yet. Each one has a main texture of its own (a coloured
// square with a small symbol, so the colours can be told apart without
// seeing them), which is how a sticker's colour is read back.
struct StickerMaterials {
  std::array<engine::Material, 6> colours;
  engine::Material gray;
};

// Loads the textures "Stickers/Red" … "Stickers/White" and "Stickers/Gray".
// A texture that cannot be loaded is replaced by one made in code, so the
// materials still differ by their main textures (they then draw plain).
StickerMaterials LoadStickerMaterials();

// The colour code a sticker material shows (told by its main texture's name,
// else its own name: "Red" ... "White"), notation::kNoColour for the grey
// one; nothing for any other material.
std::optional<int32_t> ColourOf(const engine::Material& material);

// The colour of the pieces' bodies.
inline constexpr engine::Color kBodyColour{0.07f, 0.075f, 0.09f, 1.0f};

// Outward normal of a face in the cube's own space.
engine::Vec3 FaceNormal(int face);
// Centre of a sticker on the cube's surface, in the cube's own space.
engine::Vec3 StickerPosition(int face, int index);

// Pieces by place: index (x+1)*9 + (y+1)*3 + (z+1) for x, y, z in -1..1.
inline constexpr int kPieces = 27;
constexpr int PieceIndex(glm::ivec3 place) {
  return (place.x + 1) * 9 + (place.y + 1) * 3 + (place.z + 1);
}
constexpr glm::ivec3 PiecePlace(int index) {
  return {index / 9 - 1, index / 3 % 3 - 1, index % 3 - 1};
}
// The place of the piece that a sticker lies on.
glm::ivec3 PieceOfSticker(int face, int index);
// "Piece x y z".
std::string PieceName(glm::ivec3 place);

// The rotation of the cube object that holds a cube coloured as `grid` with
// the face whose centre is `frontColour` towards the viewer (-Z) and the one
// whose centre is `topColour` up (+Y); identity when the grid has no such
// pair of neighbouring centres.
engine::Quat HeldRotation(const Grid& grid, int32_t topColour, int32_t frontColour);
// The face of the cube that `rotation` turns most nearly towards `direction`.
int FaceTowards(engine::Quat rotation, engine::Vec3 direction);

// A camera place `distance` from the cube's centre, raised by `elevation`
// degrees above the front and turned `azimuth` degrees towards the Right
// face, so that Front, Top and Right show.
engine::Vec3 CameraPosition(float distance, float elevation, float azimuth);

// The scene's main camera ("Main Camera") at CameraPosition(distance,
// elevation, azimuth), looking at the cube's centre, with a vertical field
// of view of `fieldOfView` degrees; on a view narrower than `minAspect`
// (width / height) the angle widens so that the width still holds the cube
// (engine::Camera::minAspect, 0: never).
engine::GameObject* MakeCamera(engine::World& world, float distance, float fieldOfView,
                               float elevation, float azimuth, float minAspect = 0.0f);

struct CubeModel {
  engine::GameObject* root = nullptr;  // kCubeName
  // pieces[PieceIndex(place)], children of root; each draws a dark body
  // that is not hit-testable.
  std::array<engine::GameObject*, kPieces> pieces{};
  // stickers[face][index], children of their pieces.
  std::array<std::array<engine::GameObject*, 9>, 6> stickers{};
};

// Builds the cube as a root of the loaded scene (or a child of `parent`) at
// `position`: every centre in its face's colour of the standard scheme
// (Front GREEN, Right ORANGE, Back BLUE, Left RED, Top YELLOW, Bottom WHITE),
// every other sticker grey.
CubeModel BuildCubeModel(engine::World& world, const StickerMaterials& materials,
                         engine::Vec3 position = engine::Vec3(0.0f),
                         engine::GameObject* parent = nullptr);

// Gives every sticker the material of its colour in `grid` (values outside
// 0..5 give grey).
void Paint(const CubeModel& model, const StickerMaterials& materials, const Grid& grid);

// ---- Turning a layer ----
// A layer turn draws the grid before the turn and rotates the nine pieces of
// the layer about the face's outward normal; when it ends, the pieces go
// back to their places and the grid after the turn is painted, so the
// drawing never drifts from the state.

// Which pieces lie in the layer of `face` (0..5): by PieceIndex.
using Layer = std::array<bool, kPieces>;
Layer LayerOf(int face);
// The layer's pieces turned by `degrees` about the outward normal of `face`
// (positive: clockwise seen from outside the face), from their places.
void PlaceLayer(const CubeModel& model, const Layer& layer, int face, float degrees);
// Every piece back at its place, unturned.
void ResetPieces(const CubeModel& model);
// The angle of a turn of `face` by `quarters` clockwise quarter turns: 90,
// 180 or -90 (a counter-clockwise quarter turn); 0 for none.
float TurnDegrees(int quarters);
// Eases a turn's progress 0..1 in and out.
float EaseTurn(float t);

// ---- Outlines ----
// An outline behind every sticker (between it and the body), hidden: shown,
// sized and tinted by the screen to point at stickers.
using Outlines = std::array<std::array<engine::GameObject*, 9>, 6>;
Outlines AddOutlines(const CubeModel& model);

}  // namespace cube_model
