// Shared set-up of the solution screen tests: a headless engine with the
// real language pack and move pictures, solutions made by the solver.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/data.h"
#include "cube/grid.h"
#include "cube/my_cube.h"
#include "platform/headless/headless_driver.h"
#include "scenes/solution_scene.h"
#include "shortsolve/in_process_short_solutions.h"
#include "solution/list_screen.h"
#include "solution/steps_screen.h"
#include "solution/views.h"
#include "solver/solver.h"

namespace solution_test {

inline constexpr const char* kScene = "solutionListWithDynamicImages";

// A scrambled cube and the solution the solver stores for it.
struct Solved {
  Grid cube{};
  std::string text;
};

// Scrambles a solved cube with `turns` random turns from `seed` and solves
// it (the solver stores the text under "Solution" of the current prefs).
inline Solved Solve(uint64_t seed, int turns = 30) {
  MovesTest solver;
  solver.random.Seed(seed);
  solver.InitializeCube();
  solver.RandomMoves(turns);
  Solved s;
  s.cube = solver.cube;
  solver.GenerateSolution();
  s.text = solver.completeSolution;
  return s;
}

class SolutionScene : public ::testing::Test {
 protected:
  SolutionScene() { engine::Services().shortSolutions = &shortSolutions; }
  void SetUp() override { d.RegisterScene(kScene, BuildSolutionScene); }

  // Loads the scene with `solution` stored (absent when null) and `captured`
  // as the entered cube, and runs its start.
  void Open(const std::string* solution, const Grid* captured, bool tutored = true) {
    if (solution) d.prefs().SetString("Solution", *solution);
    if (tutored) d.prefs().SetInt("SolutionTutored", 1);
    d.LoadScene(kScene);
    if (captured) data().originalCube = *captured;
    d.StepFrame();
  }
  void Open(const Solved& s, bool tutored = true) { Open(&s.text, &s.cube, tutored); }

  Data& data() { return d.ComponentOf<Data>("Global"); }
  engine::GameObject& stepsView() { return d.Object("StepsView"); }
  engine::GameObject& listView() { return d.Object("ListView"); }
  InstructiveSteps& steps() { return d.ComponentOf<InstructiveSteps>("StepsView"); }
  Moves& list() { return d.ComponentOf<Moves>("ListView"); }

  // An object below one of the views (both views use the same names).
  engine::GameObject* In(engine::GameObject& view, const std::string& name) {
    return view.FindDescendant(name);
  }
  std::string TextIn(engine::GameObject& view, const std::string& name) {
    engine::Text* t = engine::TextIn(In(view, name));
    return t ? t->text() : "<missing>";
  }
  engine::GameObject* Slot(engine::GameObject& view, int slot) {
    return In(view, "Images_GraphicalStep")->child(slot);
  }
  engine::SpritePtr Sprite(engine::GameObject& view, int slot, int image) {
    return Slot(view, slot)->child(image)->GetComponent<engine::Image>()->sprite();
  }
  // The texture name of an image's sprite, "" without one.
  std::string Picture(engine::GameObject& view, int slot, int image) {
    engine::SpritePtr s = Sprite(view, slot, image);
    return s && s->texture ? s->texture->name : "";
  }

  void ShowList() {
    d.ComponentOf<SolutionViews>("SolutionCanvas").ShowList();
    d.StepFrame();
  }

  // The short solver in process; made before the driver, so that it goes
  // after the driver's world.
  shortsolve::InProcessShortSolutions shortSolutions;
  engine::HeadlessDriver d;
};

}  // namespace solution_test
