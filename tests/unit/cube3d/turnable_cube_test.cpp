// The turnable cube: a swipe on a sticker turns that sticker's layer the way
// the finger goes, from each of the three faces in view and both ways; a
// swipe beside the cube or along a middle row turns the whole cube; keys turn
// the faces as the cube is held; every turn is animated, recorded and can be
// taken back; what the screen shows is always the cube's grid.
#include "cube3d/turnable_cube.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cube/turns.h"
#include "cube3d/shown_facelets.h"
#include "platform/headless/headless_driver.h"
#include "player_fixture.h"

namespace {

using engine::Key;
using engine::Vec2;
using player_test::Letters;
using player_test::Seen;

class TurnableScene : public ::testing::Test {
 protected:
  void SetUp() override {
    d.SetScreenSize(1080, 1200);
    d.RegisterScene("TurnableOnly", [](engine::World& world) {
      engine::GameObject* camera = world.CreateObject("Main Camera");
      camera->AddComponent<engine::Camera>()->fieldOfView = 30.0f;
      camera->SetPosition(cube_model::CameraPosition(12.5f, 26.0f, 24.0f));
      camera->LookAt(engine::Vec3(0.0f));
      engine::GameObject* screen = engine::MakeScreen(world, "TurnableCanvas");
      auto* c = screen->AddComponent<TurnableCube>();
      c->materials = cube_model::LoadStickerMaterials();
      c->cube = cube_model::BuildCubeModel(world, c->materials);
      c->outlines = cube_model::AddOutlines(c->cube);
    });
    d.LoadScene("TurnableOnly");
    d.StepFrame();
    // A scrambled cube, so that a wrong turn cannot pass for a right one.
    cube().Load(Scrambled(), {});
    d.StepFrame();
  }

  static Grid Scrambled() {
    Grid g = SolvedGrid();
    for (const char* t : {"R", "U'", "F", "L", "D'", "B", "R", "U"}) turns::TurnToken(g, t);
    return g;
  }

  TurnableCube& cube() { return d.ComponentOf<TurnableCube>("TurnableCanvas"); }
  std::optional<std::string> Shown() { return cube_model::ShownFacelets(d.world()); }
  void Settle() { d.StepSeconds(0.5f); }

  // A swipe from the sticker `from` the way the sticker `towards` lies from
  // it on screen, one and a half stickers long.
  void SwipeFrom(const std::string& from, const std::string& towards) {
    const Vec2 a = d.ScreenPointOf(from);
    const Vec2 b = d.ScreenPointOf(towards);
    d.Swipe(a, a + (b - a) * 1.5f);
  }

  engine::HeadlessDriver d;
};

// The turn each swipe must make, worked out from the turns' definitions:
// e.g. U carries the front's top row to the left face, so a swipe to the
// left on the front's top row is U, to the right U'.
TEST_F(TurnableScene, ASwipeOnAStickerTurnsItsLayerTheWayTheFingerGoes) {
  struct Case {
    const char* from;
    const char* towards;
    const char* turn;
  };
  const Case cases[] = {
      // The face towards the user.
      {"Front 1", "Front 0", "U"},
      {"Front 1", "Front 2", "U'"},
      {"Front 7", "Front 8", "D"},
      {"Front 7", "Front 6", "D'"},
      {"Front 3", "Front 6", "L"},
      {"Front 3", "Front 0", "L'"},
      {"Front 5", "Front 2", "R"},
      {"Front 5", "Front 8", "R'"},
      {"Front 0", "Front 1", "U'"},
      {"Front 8", "Front 5", "R"},
      // The top, seen from above with the back at the far side.
      {"Top 1", "Top 0", "B"},
      {"Top 1", "Top 2", "B'"},
      {"Top 7", "Top 8", "F"},
      {"Top 7", "Top 6", "F'"},
      {"Top 3", "Top 6", "L"},
      {"Top 3", "Top 0", "L'"},
      {"Top 5", "Top 2", "R"},
      {"Top 5", "Top 8", "R'"},
      // The face on the right.
      {"Right 1", "Right 0", "U"},
      {"Right 1", "Right 2", "U'"},
      {"Right 7", "Right 8", "D"},
      {"Right 7", "Right 6", "D'"},
      {"Right 3", "Right 6", "F"},
      {"Right 3", "Right 0", "F'"},
      {"Right 5", "Right 2", "B"},
      {"Right 5", "Right 8", "B'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " towards " + c.towards);
    cube().Load(Scrambled(), {});
    d.StepFrame();
    SwipeFrom(c.from, c.towards);
    Settle();
    Grid expected = Scrambled();
    turns::TurnToken(expected, c.turn);
    EXPECT_EQ(cube().grid(), expected) << "expected " << c.turn;
    ASSERT_EQ(cube().turns().size(), 1u);
    EXPECT_EQ(Shown(), Letters(expected));
  }
}

TEST_F(TurnableScene, ASwipeBesideTheCubeOrAlongAMiddleRowTurnsTheWholeCube) {
  struct Case {
    Vec2 from, to;  // as shares of the screen
    int front;      // the face towards the user afterwards
  };
  // Beside the cube (near the bottom edge), and along the middle row and
  // column of the front.
  for (const Case& c :
       {Case{{0.8f, 0.08f}, {0.3f, 0.08f}, RIGHT}, Case{{0.3f, 0.08f}, {0.8f, 0.08f}, LEFT}}) {
    cube().Load(Scrambled(), {});
    d.StepFrame();
    d.Swipe(c.from * Vec2(1080.0f, 1200.0f), c.to * Vec2(1080.0f, 1200.0f));
    Settle();
    EXPECT_EQ(cube().FaceAt({0.0f, 0.0f, -1.0f}), c.front);
    EXPECT_EQ(cube().grid(), Scrambled()) << "the grid does not change";
    EXPECT_TRUE(cube().turns().empty()) << "nothing to take back";
  }
  cube().Load(Scrambled(), {});
  d.StepFrame();
  SwipeFrom("Front 4", "Front 3");  // the middle row to the left
  Settle();
  EXPECT_EQ(cube().FaceAt({0.0f, 0.0f, -1.0f}), RIGHT);
  EXPECT_EQ(Shown(), Seen(Scrambled(), "Right"));
  // The middle column of the face in front (now Right) up: the bottom comes
  // to the front.
  SwipeFrom("Right 4", "Right 1");
  Settle();
  EXPECT_EQ(cube().FaceAt({0.0f, 0.0f, -1.0f}), BOTTOM);
  EXPECT_EQ(cube().grid(), Scrambled());
}

TEST_F(TurnableScene, KeysTurnTheFacesAsTheCubeIsHeldAndTakeTurnsBack) {
  struct Case {
    Key key;
    bool shift;
    const char* turn;
  };
  Grid expected = Scrambled();
  for (const Case& c :
       {Case{Key::U, false, "U"}, Case{Key::U, true, "U'"}, Case{Key::D, false, "D"},
        Case{Key::F, true, "F'"}, Case{Key::B, false, "B"}, Case{Key::L, false, "L"},
        Case{Key::R, true, "R'"}}) {
    d.PressKey(c.key, {c.shift, false});
    d.StepFrame();
    turns::TurnToken(expected, c.turn);
    EXPECT_EQ(cube().grid(), expected) << c.turn;
  }
  Settle();
  EXPECT_EQ(cube().turns().size(), 7u);
  EXPECT_EQ(Shown(), Letters(expected));
  // The right arrow turns the cube so that Left comes to the front: F then
  // turns the cube's left face.
  d.PressKey(Key::RightArrow);
  d.StepFrame();
  EXPECT_EQ(cube().FaceAt({0.0f, 0.0f, -1.0f}), LEFT);
  d.PressKey(Key::F);
  d.StepFrame();
  turns::TurnToken(expected, "L");
  EXPECT_EQ(cube().grid(), expected);
  Settle();
  EXPECT_EQ(Shown(), Seen(expected, "Left"));
  // Backspace and Ctrl+Z take turns back; Z alone is no key of the cube.
  d.PressKey(Key::Backspace);
  d.StepFrame();
  d.PressKey(Key::Z, {false, true});
  d.StepFrame();
  d.PressKey(Key::Z);
  d.StepFrame();
  EXPECT_EQ(cube().turns().size(), 6u);
  Grid back = Scrambled();
  for (const char* t : {"U", "U'", "D", "F'", "B", "L"}) turns::TurnToken(back, t);
  EXPECT_EQ(cube().grid(), back);
}

TEST_F(TurnableScene, ATurnIsAnimatedForAFifthOfASecondOrJumpsWithReducedMotion) {
  d.SetFrameSeconds(1.0f / 60.0f);
  ASSERT_TRUE(cube().TurnLayer({RIGHT, 1}));
  d.StepSeconds(0.1f);
  EXPECT_TRUE(cube().turning());
  EXPECT_EQ(Shown(), std::nullopt) << "the layer is half-way";
  d.StepSeconds(0.15f);
  EXPECT_FALSE(cube().turning());
  Grid expected = Scrambled();
  turns::TurnToken(expected, "R");
  EXPECT_EQ(Shown(), Letters(expected));
  // A second turn asked for while one moves finishes that one first.
  cube().TurnLayer({TOP, 1});
  d.StepFrame();
  cube().TurnLayer({TOP, -1});
  Settle();
  EXPECT_EQ(Shown(), Letters(expected));
  d.SetReducedMotion(true);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(cube().Undo());
    EXPECT_FALSE(cube().turning()) << "no motion";
  }
  d.StepFrame();
  EXPECT_EQ(Shown(), Letters(Scrambled()));
}

TEST_F(TurnableScene, AScreenCanRefuseTurnsAndHearsOfEveryChange) {
  int changes = 0;
  bool allow = true;
  cube().changed = [&changes] { ++changes; };
  cube().mayTurn = [&allow](notation::Move) { return allow; };
  EXPECT_TRUE(cube().TurnLayer({FRONT, 1}));
  allow = false;
  EXPECT_FALSE(cube().TurnLayer({FRONT, 1}));
  d.PressKey(Key::U);
  d.StepFrame();
  EXPECT_EQ(cube().turns().size(), 1u);
  EXPECT_TRUE(cube().Undo());
  EXPECT_FALSE(cube().Undo()) << "nothing left";
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(cube().TurnLayer({7, 1})) << "no such face";
}

TEST_F(TurnableScene, OutlinesStayOnTheirPlacesAndHeldPoseNamesTheCentres) {
  cube().Outline({{FRONT, 1}, {TOP, 7}}, {{BOTTOM, 1}, {FRONT, 7}, {FRONT, 1}});
  const auto colour = [this](int face, int sticker) {
    return cube().outlines[face][sticker]->GetComponent<engine::MeshRenderer>()->material().color;
  };
  EXPECT_EQ(colour(FRONT, 1), TurnableCube::kFirstOutline);
  EXPECT_EQ(colour(FRONT, 7), TurnableCube::kSecondOutline);
  int shown = 0;
  for (const auto& face : cube().outlines)
    for (engine::GameObject* o : face) shown += o && o->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 4) << "a sticker in both lists is outlined once";
  cube().Outline({}, {});
  shown = 0;
  for (const auto& face : cube().outlines)
    for (engine::GameObject* o : face) shown += o && o->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(cube().heldPose(), (player::HeldPose{YELLOW, GREEN}));
  d.PressKey(Key::LeftArrow);
  d.StepFrame();
  EXPECT_EQ(cube().heldPose(), (player::HeldPose{YELLOW, ORANGE}));
}

}  // namespace
