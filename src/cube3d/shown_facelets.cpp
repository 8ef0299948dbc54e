#include "cube3d/shown_facelets.h"

#include <array>
#include <cmath>
#include <vector>

#include "cube/notation.h"
#include "cube3d/cube_model.h"

namespace cube_model {

namespace {

using engine::GameObject;
using engine::Vec3;

struct ShownSticker {
  notation::Facelet name;
  Vec3 position{0.0f};
  char letter = '?';
};

char LetterOf(const engine::MeshRenderer& renderer) {
  const std::optional<int32_t> colour = ColourOf(renderer.material());
  if (!colour) return '?';
  return *colour == notation::kNoColour ? notation::kNoColourLetter
                                        : notation::ColourLetter(*colour);
}

// The shown sticker objects of `o`'s subtree, depth first.
void Collect(const GameObject& o, std::vector<ShownSticker>& out) {
  if (!o.activeInHierarchy() || o.destroyed()) return;
  if (const std::optional<notation::Facelet> name = notation::ParseStickerName(o.name()))
    if (const auto* renderer = o.GetComponent<engine::MeshRenderer>())
      out.push_back({*name, o.position(), LetterOf(*renderer)});
  for (const auto& child : o.children()) Collect(*child, out);
}

// The stickers of the smallest object above `sticker` that holds all 54
// sticker names once each; empty when there is none.
std::vector<ShownSticker> CubeAround(const GameObject& sticker) {
  for (const GameObject* o = &sticker; o; o = o->parent()) {
    std::vector<ShownSticker> found;
    Collect(*o, found);
    if (found.size() < 54) continue;
    if (found.size() > 54) return {};
    std::array<bool, 54> seen{};
    bool once = true;
    for (const ShownSticker& s : found) {
      bool& mark = seen[static_cast<size_t>(s.name.face * 9 + s.name.sticker)];
      once = once && !mark;
      mark = true;
    }
    return once ? found : std::vector<ShownSticker>{};
  }
  return {};
}

// The axis of `axes` nearest `direction`.
Vec3 Nearest(const std::array<Vec3, 6>& axes, Vec3 direction) {
  Vec3 best = axes[0];
  float bestDot = -2.0f;
  for (const Vec3& a : axes) {
    const float d = glm::dot(a, direction);
    if (d > bestDot) {
      bestDot = d;
      best = a;
    }
  }
  return best;
}

// Where on a face a sticker lies, from its offset across the face divided by
// its distance out of the cube: -2/3, 0 or 2/3 for the three rows or
// columns. Nothing when it is not near one of them.
std::optional<int> Third(float t) {
  if (std::fabs(t) < 0.2f) return 1;
  if (std::fabs(t) > 0.45f && std::fabs(t) < 0.9f) return t > 0.0f ? 2 : 0;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ShownFacelets(const engine::World& world) {
  const engine::Camera* camera = engine::MainCamera(world);
  if (!camera) return std::nullopt;

  std::vector<ShownSticker> stickers;
  world.VisitActive([&stickers](GameObject& o) {
    if (!notation::ParseStickerName(o.name()) || !o.GetComponent<engine::MeshRenderer>())
      return true;
    stickers = CubeAround(o);
    return stickers.empty();
  });
  if (stickers.empty()) return std::nullopt;

  // The cube's centre and its own face axes, from the centre stickers.
  std::array<Vec3, 6> centres{};
  for (const ShownSticker& s : stickers)
    if (s.name.sticker == 4) centres[static_cast<size_t>(s.name.face)] = s.position;
  Vec3 middle(0.0f);
  for (const Vec3& c : centres) middle += c;
  middle /= 6.0f;
  std::array<Vec3, 6> axes{};
  for (size_t f = 0; f < 6; ++f) {
    const Vec3 out = centres[f] - middle;
    if (glm::length(out) < 1e-4f) return std::nullopt;
    axes[f] = glm::normalize(out);
  }

  // The pose: up, towards the user (level), right; snapped to the axes.
  const Vec3 up = Nearest(axes, engine::kUp);
  Vec3 towards = camera->gameObject()->position() - middle;
  towards -= glm::dot(towards, up) * up;
  if (glm::length(towards) < 1e-4f) towards = -camera->gameObject()->forward();
  std::array<Vec3, 6> level{};
  size_t n = 0;
  for (const Vec3& a : axes)
    if (std::fabs(glm::dot(a, up)) < 0.5f && n < level.size()) level[n++] = a;
  if (n != 4) return std::nullopt;
  Vec3 front = level[0];
  for (size_t k = 1; k < 4; ++k)
    if (glm::dot(level[k], towards) > glm::dot(front, towards)) front = level[k];
  const Vec3 right = Nearest(axes, glm::cross(up, -front));

  // Each face of the pose: its outward axis and the directions in which its
  // columns and rows count up as the sticker numbering reads it.
  struct ViewFace {
    Vec3 normal, across, down;
  };
  const std::array<ViewFace, 6> faces{{
      {front, right, -up},    // Front, Top up
      {right, -front, -up},   // Right, Top up
      {-front, -right, -up},  // Back, Top up
      {-right, front, -up},   // Left, Top up
      {up, right, front},     // Top from above, Back up
      {-up, right, -front},   // Bottom from below, Front up
  }};

  std::string letters(54, '\0');
  for (const ShownSticker& s : stickers) {
    const Vec3 d = s.position - middle;
    size_t face = 0;
    for (size_t k = 1; k < 6; ++k)
      if (glm::dot(d, faces[k].normal) > glm::dot(d, faces[face].normal)) face = k;
    const float out = glm::dot(d, faces[face].normal);
    if (out <= 1e-4f) return std::nullopt;
    const std::optional<int> column = Third(glm::dot(d, faces[face].across) / out);
    const std::optional<int> row = Third(glm::dot(d, faces[face].down) / out);
    if (!column || !row) return std::nullopt;
    char& slot = letters[face * 9 + static_cast<size_t>(*row * 3 + *column)];
    if (slot != '\0') return std::nullopt;  // two stickers in one place
    slot = s.letter;
  }
  return letters;
}

}  // namespace cube_model
