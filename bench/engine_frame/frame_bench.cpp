// Cost of one engine frame on a scene shaped like the capture screen (a cube
// of 54 hit-testable stickers, a camera, a few hundred UI objects, per-frame,
// per-step and routine work), plus Find and a ray cast; and of a frame of the
// solution screen while its 3D player turns layers. The "allocs" counter is
// heap allocations per frame: the frame loop and the player should make none.
// Also the time to open the solution screen (its scene built, its first frame
// run).
#include <benchmark/benchmark.h>

#include "google_benchmark_main.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/data.h"
#include "cube3d/cube_player.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "scenes/solution_scene.h"
#include "solution/steps_screen.h"
#include "solver/solver.h"

namespace {
std::atomic<long> g_allocs{0};
}

void* operator new(std::size_t n) {
  ++g_allocs;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using namespace engine;

const char* kFaces[] = {"Front", "Right", "Back", "Left", "Top", "Bottom"};

struct Pulse : Component {
  MeshRenderer* selected = nullptr;
  void Update() override {
    const float t = Time().time;
    const float p = 0.5f - std::abs((t - std::floor(t)) - 0.5f);
    selected->material().color = Lerp(kWhite, Vec4(0, 0, 0, 0.5f), p);
    if (Input().touchCount() > 0 && Input().GetTouch(0).phase == TouchPhase::Began) {
      auto hit = Raycast(*cam, Input().GetTouch(0).position, 100.0f);
      if (hit) hits += 1;
    }
  }
  void FixedUpdate() override {
    cam->gameObject()->LookAt(*cube);
    cube->SetRotation(QuatLerp(cube->rotation(), target, 2.0f * Time().fixedDeltaTime));
  }
  void Start() override {
    StartRoutine([this] {
      for (const auto& t : Input().touches())
        if (t.phase == TouchPhase::Ended) ++ends;
      return true;
    });
  }
  Camera* cam = nullptr;
  GameObject* cube = nullptr;
  Quat target = QuatFromEuler(0, 90, 0);
  int hits = 0;
  int ends = 0;
};

void BuildScene(World& w) {
  GameObject* camObj = w.CreateObject("Main Camera");
  camObj->SetPosition({0, 0, -9.41f});
  auto* cam = camObj->AddComponent<Camera>();
  GameObject* cube = w.CreateObject("Torvic's cube");
  MeshRenderer* first = nullptr;
  for (const char* face : kFaces) {
    for (int i = 0; i < 9; ++i) {
      GameObject* s = cube->AddChild(std::string(face) + " " + std::to_string(i));
      s->SetLocalPosition(
          {static_cast<float>(i % 3) - 1.0f, 1.0f - static_cast<float>(i / 3), -1.5f});
      s->SetLocalScale({0.9f, 0.9f, 0.05f});
      auto* r = s->AddComponent<MeshRenderer>(Mesh::Sticker);
      if (!first) first = r;
      s->AddComponent<BoxCollider>();
    }
  }
  GameObject* canvas = MakePanel(nullptr, "Canvas", "screen");
  for (int p = 0; p < 16; ++p) {
    GameObject* slot = MakePanel(canvas, "Slot" + std::to_string(p), "picture");
    for (int k = 0; k < 22; ++k) MakeImage(slot, std::to_string(k));
  }
  for (int b = 0; b < 10; ++b)
    MakeButton(canvas, "btn_" + std::to_string(b), "txt_" + std::to_string(b), "Label", "button",
               [] {});
  auto* pulse = w.CreateObject("Screen")->AddComponent<Pulse>();
  pulse->cam = cam;
  pulse->cube = cube;
  pulse->selected = first;
}

void BM_Frame(benchmark::State& state) {
  HeadlessDriver d;
  d.RegisterScene("Bench", BuildScene);
  d.LoadScene("Bench");
  d.StepFrames(3);
  World& w = d.world();
  const bool withTouch = state.range(0) != 0;
  long allocs = 0;
  for (auto _ : state) {
    if (withTouch) {
      Touch t;
      t.phase = TouchPhase::Began;
      t.position = {195, 422};
      w.input().AddTouch(t);
    }
    const long before = g_allocs.load();
    w.Step(1.0f / 60.0f);
    allocs += g_allocs.load() - before;
    w.input().Clear();
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}
CUBE_BENCHMARK(BM_Frame)->Arg(0)->Arg(1);

void BM_FindLastSticker(benchmark::State& state) {
  HeadlessDriver d;
  d.RegisterScene("Bench", BuildScene);
  d.LoadScene("Bench");
  for (auto _ : state) benchmark::DoNotOptimize(d.world().Find("Bottom 8"));
}
CUBE_BENCHMARK(BM_FindLastSticker);

void BM_RaycastCube(benchmark::State& state) {
  HeadlessDriver d;
  d.RegisterScene("Bench", BuildScene);
  d.LoadScene("Bench");
  Camera* cam = engine::MainCamera(d.world());
  for (auto _ : state) benchmark::DoNotOptimize(Raycast(*cam, {195, 422}, 100.0f));
}
CUBE_BENCHMARK(BM_RaycastCube);

// A scrambled cube's solution stored as Done stores it (its tutorial seen),
// and the solution scene registered; returns the cube.
Grid StoreSolution(HeadlessDriver& d) {
  MovesTest solver;
  solver.random.Seed(1);
  solver.InitializeCube();
  solver.RandomMoves(30);
  const Grid cube = solver.cube;
  solver.GenerateSolution();
  d.prefs().SetString(pref_keys::kSolution, solver.completeSolution);
  d.prefs().SetInt(pref_keys::kSolutionTutored, 1);
  d.RegisterScene(scene_names::kSolution, BuildSolutionScene);
  return cube;
}

// Loads the solution scene for `cube`, as entered, and runs its first frame.
void OpenSolution(HeadlessDriver& d, const Grid& cube) {
  d.LoadScene(scene_names::kSolution);
  if (GameObject* global = d.world().Find("Global"))
    if (auto* data = global->GetComponent<Data>()) data->originalCube = cube;
  d.StepFrame();
}

// The solution screen on a real solution, its player playing the first step
// over and over at normal speed: every frame turns a layer or waits between
// two moves. Frames of 1/60 s.
void BM_PlayerFrame(benchmark::State& state) {
  HeadlessDriver d;
  const Grid cube = StoreSolution(d);
  OpenSolution(d, cube);
  auto& steps = d.ComponentOf<InstructiveSteps>("StepsView");
  CubePlayer& player = *steps.player;
  if (player.moves() == 0) {
    state.SkipWithError("the first step has no moves");
    return;
  }
  World& w = d.world();
  // Once through, so that texts have grown to their longest.
  player.Play();
  while (player.busy()) w.Step(1.0f / 60.0f);
  player.Seek(0);
  player.Play();
  long allocs = 0;
  long turning = 0;
  for (auto _ : state) {
    if (!player.busy()) {
      player.Seek(0);
      player.Play();
    }
    const long before = g_allocs.load();
    w.Step(1.0f / 60.0f);
    allocs += g_allocs.load() - before;
    turning += player.turning() ? 1 : 0;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
  state.counters["turning"] =
      benchmark::Counter(static_cast<double>(turning) / static_cast<double>(state.iterations()));
}
CUBE_BENCHMARK(BM_PlayerFrame);

// Opening the solution screen: the scene loaded with a stored solution and
// its first frame run (what Done waits for before the screen is painted).
void BM_OpenSolutionScene(benchmark::State& state) {
  HeadlessDriver d;
  const Grid cube = StoreSolution(d);
  d.RegisterScene("Empty", [](World&) {});
  for (auto _ : state) {
    OpenSolution(d, cube);
    state.PauseTiming();
    d.LoadScene("Empty");
    d.StepFrame();
    state.ResumeTiming();
  }
}
CUBE_BENCHMARK(BM_OpenSolutionScene)->Unit(benchmark::kMillisecond);

}  // namespace

CUBE_BENCHMARK_MAIN();
