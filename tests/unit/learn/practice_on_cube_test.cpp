// Every practice case over 1,000 seeds a lesson, solved by the method's own
// moves made on the turnable cube (the component the practice screen turns):
// the cube's grid, and the cube drawn on screen, end with the stage done and
// the earlier stages whole.
#include <gtest/gtest.h>

#include <string>

#include "cube/predicates.h"
#include "cube3d/cube_model.h"
#include "cube3d/shown_facelets.h"
#include "cube3d/turnable_cube.h"
#include "learn/course.h"
#include "learn/practice_case.h"
#include "platform/headless/headless_driver.h"

namespace {

std::string Letters(const Grid& grid) {
  std::string out;
  for (const auto& face : grid)
    for (int32_t cell : face) out += notation::ColourLetter(cell);
  return out;
}

TEST(PracticeOnTheTurnableCube, TheMethodsMovesCompleteEveryCase) {
  engine::HeadlessDriver d;
  d.RegisterScene("Practice", [](engine::World& world) {
    cube_model::MakeCamera(world, 12.5f, 30.0f, 26.0f, 24.0f);
    engine::GameObject* screen = engine::MakeScreen(world, "PracticeCanvas");
    auto* cube = screen->AddComponent<TurnableCube>();
    cube->materials = cube_model::LoadStickerMaterials();
    cube->cube = cube_model::BuildCubeModel(world, cube->materials);
  });
  d.SetReducedMotion(true);  // every turn at its end at once
  d.LoadScene("Practice");
  d.StepFrame();
  TurnableCube& cube = d.ComponentOf<TurnableCube>("PracticeCanvas");
  for (int lesson = 1; lesson <= learn::kLessons; ++lesson) {
    for (uint64_t seed = 0; seed < 1000; ++seed) {
      const learn::PracticeCase practice = learn::MakeCase(lesson, seed);
      cube.Load(practice.start, {});
      for (const notation::Move& move : practice.methodTurns) ASSERT_TRUE(cube.TurnLayer(move));
      ASSERT_TRUE(learn::StageDone(lesson, cube.grid()))
          << "lesson " << lesson << " seed " << seed;
      if (seed % 100 == 0) {
        d.StepFrame();
        EXPECT_EQ(cube_model::ShownFacelets(d.world()), Letters(cube.grid()))
            << "what the screen shows is the cube's grid";
      }
    }
  }
}

}  // namespace
