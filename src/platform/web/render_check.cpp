/*
 * Builds a test scene from ordinary engine objects: a camera, a dark body cube and nine stickers
 * for each of its six faces. BuildRenderCheck reads the mode from the page's address once, while
 * building, and attaches Spin or Pulse accordingly; from then on those components' Update methods
 * make the only changes shown here.
 */
#include "platform/web/render_check.h"

#include <emscripten.h>

#include <cmath>
#include <string>

// clang-format off
EM_JS(int, cube_js_render_check_mode, (), {
  var mode = new URLSearchParams(location.search).get("render-check");
  return mode === "still" ? 1 : mode === "pulse" ? 2 : 0;
});
// clang-format on

namespace engine::web {

namespace {

class Spin : public Component {
 public:
  // Scaled by the frame time, so the speed does not depend on the frame rate.
  void Update() override { gameObject()->Rotate(kUp, 24.0f * Time().deltaTime); }
};

// Blends a renderer's tint towards dark and back once a second, as the
// capture screen marks its selected sticker.
class Pulse : public Component {
 public:
  void Update() override {
    if (auto* r = gameObject()->GetComponent<MeshRenderer>()) {
      // A triangle wave between 0 and 0.5: second fractions 0, 0.25, 0.5 and 0.75 give 0, 0.25,
      // 0.5 and 0.25. The tint therefore goes at most halfway to the dark colour.
      const float p = 0.5f - std::fabs(std::fmod(Time().time, 1.0f) - 0.5f);
      r->material().color = Lerp(kWhite, Color{0.0f, 0.0f, 0.0f, 0.5f}, p);
    }
  }
};

}  // namespace

void BuildRenderCheck(World& world) {
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetPosition({0.0f, 0.0f, -18.0f});
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 38.0f;

  GameObject* cube = world.CreateObject("Render check cube");
  cube->SetRotation(QuatFromEuler(25.0f, -35.0f, 0.0f));
  const int mode = cube_js_render_check_mode();
  // A missing or unknown mode value also counts as 0 and turns the cube.
  if (mode == 0) cube->AddComponent<Spin>();
  GameObject* body = cube->AddChild("Body");
  body->SetLocalScale(Vec3(3.0f));
  auto* bodyRenderer = body->AddComponent<MeshRenderer>(Mesh::Cube);
  bodyRenderer->material().color = {0.05f, 0.055f, 0.065f, 1.0f};
  body->AddComponent<BoxCollider>();

  struct Face {
    const char* name;
    Vec3 normal;
    Color color;
  };
  const Face faces[6] = {
      {"Front", {0, 0, -1}, {0.0f, 0.62f, 0.28f, 1}}, {"Right", {1, 0, 0}, {1.0f, 0.35f, 0.0f, 1}},
      {"Back", {0, 0, 1}, {0.0f, 0.27f, 0.68f, 1}},   {"Left", {-1, 0, 0}, {0.72f, 0.07f, 0.2f, 1}},
      {"Top", {0, 1, 0}, {1.0f, 0.84f, 0.0f, 1}},     {"Bottom", {0, -1, 0}, {1.0f, 1.0f, 1.0f, 1}},
  };
  for (const Face& f : faces) {
    // The sticker's visible side (-Z) faces outwards.
    const Quat turn = LookRotation(-f.normal, std::abs(f.normal.y) > 0.5f ? kForward : kUp);
    const Vec3 u = turn * kRight;
    const Vec3 v = turn * kUp;
    for (int i = 0; i < 9; ++i) {
      // Children of the cube, not of the body, whose scale of 3 would otherwise apply to them too.
      GameObject* s = cube->AddChild(std::string(f.name) + " " + std::to_string(i));
      const float cx = static_cast<float>(i % 3 - 1);
      // Row by row from the upper left: i = 0 gives (-1, 1), i = 4 the centre (0, 0), i = 5 gives
      // (1, 0).
      const float cy = static_cast<float>(1 - i / 3);
      // The body's faces lie at 1.5; the extra 0.002 keeps sticker and body from fighting over the
      // same depth.
      s->SetLocalPosition(f.normal * 1.502f + u * cx + v * cy);
      s->SetLocalRotation(turn);
      // Centres are 1 apart, so this leaves a gap of 0.08 between neighbours.
      s->SetLocalScale(Vec3(0.92f, 0.92f, 1.0f));
      s->AddComponent<MeshRenderer>(Mesh::Sticker)->material().color = f.color;
      s->AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.0f, 1.0f, 0.05f));
      if (mode == 2 && f.normal.z < 0.0f && i == 4) s->AddComponent<Pulse>();
    }
  }
}

}  // namespace engine::web
