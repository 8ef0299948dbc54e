// The capture screen: tutorial, selection and reading orders, turns, the
// done button's checks and solve, feedback.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/ad_manager.h"
#include "capture/solver_component.h"
#include "capture_fixture.h"
#include "cube/pieces.h"
#include "cube/random_source.h"
#include "solver/solver.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Preference read at scene start: missing or 0 shows the tutorial, and 1, written on skip or
// finish, goes straight to the cube. The tutorial tests set or delete it before opening the scene.
const std::string kTutored = "CaptureCubeTutored";

// ---------------------------------------------------------------- tutorial

TEST_F(CaptureScene, TutorialOpensOnFirstStartAndBlocksTheScreen) {
  for (bool storedZero : {false, true}) {
    SCOPED_TRACE(storedZero ? "stored 0" : "missing");
    d.prefs().DeleteKey(kTutored);
    if (storedZero) d.prefs().SetInt(kTutored, 0);
    Open(false);
    EXPECT_TRUE(d.IsShown("Tutorial"));
    EXPECT_TRUE(d.IsShown("TutorialPage0"));
    for (int k = 1; k < 6; ++k) EXPECT_FALSE(d.IsShown("TutorialPage" + std::to_string(k)));
    EXPECT_EQ(d.TextOf("txt_Tutorial0"), english.getString("CaptureCubeTut0"));
    // Two empty strings would also be equal, so the comparison above needs this check to mean that
    // a text was found.
    EXPECT_FALSE(english.getString("CaptureCubeTut0").empty());

    // While it shows, done does nothing, back only clicks, clear only clicks.
    d.audio().Clear();
    // Calls the handler directly and not through the button, so what is tested is Done's own
    // refusal while the tutorial is up.
    screen().Done();
    EXPECT_FALSE(d.IsShown("MessageBox"));
    ASSERT_TRUE(d.PressButton("btn_TutorialNext0"));  // page 1
    screen().LoadMainMenu();
    d.StepFrame();
    EXPECT_EQ(d.sceneName(), "GetCubeV2");
    // One click is from Next and one from the way back to the menu; Done adds none.
    EXPECT_EQ(d.audio().Count("click"), 2);
  }
}

TEST_F(CaptureScene, SkippingOrFinishingTheTutorialIsRemembered) {
  for (bool finish : {false, true}) {
    SCOPED_TRACE(finish ? "finish" : "skip");
    d.prefs().DeleteKey(kTutored);
    Open(false);
    if (finish) {
      // Pressing Next on page k - 1 must show page k and hide the one before. The preference stays
      // unwritten through these steps, so a tutorial left halfway opens again on the next start.
      for (int k = 1; k < 6; ++k) {
        d.Press("btn_TutorialNext" + std::to_string(k - 1));
        const std::string page = std::to_string(k);
        EXPECT_TRUE(d.IsShown("TutorialPage" + page));
        EXPECT_FALSE(d.IsShown("TutorialPage" + std::to_string(k - 1)));
        EXPECT_EQ(d.TextOf("txt_Tutorial" + page), english.getString("CaptureCubeTut" + page));
        EXPECT_EQ(d.prefs().HasKey(kTutored), false);
      }
      EXPECT_FALSE(d.Exists("btn_TutorialSkip5")) << "the last page has no skip";
      EXPECT_EQ(d.TextOf("txt_TutorialFinish"), english.getString("Done"));
      // The Next button of the last page is the one that finishes, and the preference is written
      // on this press.
      d.Press("btn_TutorialNext5");
    } else {
      d.Press("btn_TutorialNext0");
      d.Press("btn_TutorialSkip1");
    }
    EXPECT_FALSE(d.IsShown("Tutorial"));
    EXPECT_EQ(d.prefs().GetInt(kTutored), 1);
    EXPECT_EQ(Selected(), "Front 0");

    // The next start goes straight to capture.
    RegisterAllScenes(d.world());
    // Loaded directly and not through Open, which leaves the stored 1 to decide whether the
    // tutorial shows.
    d.LoadScene("GetCubeV2");
    d.StepFrame();
    EXPECT_FALSE(d.IsShown("Tutorial"));
  }
}

// ---------------------------------------------------------------- start

TEST_F(CaptureScene, StartsGreyWithStandardCentresAndItsTexts) {
  Open();
  EXPECT_EQ(d.TextOf("instruction_text"), english.getString("CaptureInstructions"));
  EXPECT_EQ(d.TextOf("txt_Done"), english.getString("Done"));
  EXPECT_EQ(d.TextOf("txt_Clear"), english.getString("Clear"));
  EXPECT_EQ(d.TextOf("txt_BackToMenu"), english.getString("BackToMenu"));
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(ColourOf(f, i), i == 4 ? kSolvedFaceColours[f] : 6) << f << " " << i;
  EXPECT_EQ(Selected(), "Front 0");
  EXPECT_EQ(screen().model.pose().top, TOP);
  EXPECT_EQ(screen().model.pose().front, FRONT);
  EXPECT_TRUE(d.IsShown("Torvic's cube"));
  EXPECT_FALSE(d.IsShown("MessageBox"));
}

TEST_F(CaptureScene, SelectedStickerPulsesAndTurnsWhiteWhenLeft) {
  Open();
  // The pulse follows the world's clock, so this steps up to the absolute time 2.5 s. Opening the
  // scene has used some of that already, and stepping a full 2.5 s would overshoot the darkest
  // point.
  d.StepSeconds(2.5f - d.world().time().time);  // the pulse's darkest point
  const engine::Color dark = MaterialOf(FRONT, 0).color;
  EXPECT_NEAR(dark.r, 0.5f, 0.03f);
  EXPECT_NEAR(dark.a, 0.75f, 0.03f);
  d.Press("btn_Red");
  // Painting moves the selection to Front 1, and Front 0 must then drop the tint of the pulse and
  // not stay half dark.
  EXPECT_EQ(MaterialOf(FRONT, 0).color, engine::kWhite);
  EXPECT_EQ(Selected(), "Front 1");
}

// ---------------------------------------------------------------- colours

TEST_F(CaptureScene, EachColourButtonPaintsItsColour) {
  Open();
  // A std::map is walked in key order, not in the order written here: Blue, Green, Orange, Red,
  // White, Yellow. Blue therefore lands on Front 0, Green on 1, Orange on 2, Red on 3, White on 5
  // and Yellow on 6.
  const std::map<std::string, int> buttons{{"btn_Red", RED},       {"btn_Blue", BLUE},
                                           {"btn_Green", GREEN},   {"btn_Yellow", YELLOW},
                                           {"btn_Orange", ORANGE}, {"btn_White", WHITE}};
  const std::vector<int> orderA{0, 1, 2, 3, 5, 6, 7, 8};
  size_t step = 0;
  for (const auto& [button, code] : buttons) {
    d.Press(button);
    EXPECT_EQ(ColourOf(FRONT, orderA[step]), code) << button;
    ++step;
  }
  // Clear (once confirmed) greys everything but the centres and focuses the
  // first sticker.
  d.Press("btn_Clear");
  d.Press("btn_ConfirmYes");
  // ColourOf gives 6 for a grey sticker; the centre keeps its green.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ColourOf(FRONT, i), i == 4 ? GREEN : 6);
  EXPECT_EQ(Selected(), "Front 0");
}

TEST_F(CaptureScene, LastStickerOfTheOrderWrapsToTheFirst) {
  Open();
  d.TapObject("Front 8");
  EXPECT_EQ(Selected(), "Front 8");
  d.Press("btn_Blue");
  EXPECT_EQ(ColourOf(FRONT, 8), BLUE);
  EXPECT_EQ(Selected(), "Front 0");

  // Upside down (order B) the last sticker is 0 and the first 8.
  screen().TurnUp();
  // The first turn up brings Front to the top with Bottom in front; this second one brings Bottom
  // to the top with Back in front.
  screen().TurnUp();
  ASSERT_EQ(screen().model.pose().top, BOTTOM);
  ASSERT_EQ(screen().model.pose().front, BACK);
  EXPECT_EQ(Selected(), "Back 8");
  screen().model.Select({BACK, 0});
  d.Press("btn_Blue");
  EXPECT_EQ(Selected(), "Back 8");
}

TEST_F(CaptureScene, PaintingAnotherVisibleFaceMovesOnInTheFrontFace) {
  Open();
  d.TapObject("Top 2");
  EXPECT_EQ(Selected(), "Top 2");
  d.Press("btn_Yellow");
  EXPECT_EQ(ColourOf(TOP, 2), YELLOW);
  EXPECT_EQ(Selected(), "Front 3");
}

TEST_F(CaptureScene, SetColorWithoutAStickerOnlyClicks) {
  Open();
  // The selection is never a centre nor off the cube: such a selection is
  // refused and the one before stays.
  for (notation::Facelet off : {notation::Facelet{FRONT, 4}, notation::Facelet{6, 0},
                                notation::Facelet{FRONT, 9}, notation::Facelet{-1, 0}})
    EXPECT_FALSE(screen().model.Select(off));
  EXPECT_EQ(Selected(), "Front 0");
  d.audio().Clear();
  screen().SetColor(6);  // no such colour
  // The click answers the press itself, so it is heard although the colour is refused.
  EXPECT_EQ(d.audio().Count("click"), 1);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ColourOf(FRONT, i), i == 4 ? GREEN : 6);
  EXPECT_EQ(Selected(), "Front 0");
  EXPECT_NE(d.MaterialOf("Piece 0 0 0").mainTexture, screen().Materials[RED].mainTexture);
}

// ---------------------------------------------------------------- taps

TEST_F(CaptureScene, TapOnACentreGivesErrorFeedbackAndKeepsTheSelection) {
  Open();
  d.audio().Clear();
  d.TapObject("Front 4");
  EXPECT_EQ(d.audio().Calls(), std::vector<std::string>{"error"});
  EXPECT_TRUE(d.Exists("BadClick"));
  EXPECT_EQ(Selected(), "Front 0");
}

TEST_F(CaptureScene, TapOnNothingDoesNothing) {
  Open();
  d.StepSeconds(1.5f);  // the start's click object has gone
  // Must hold before the tap, or the check for Click below could fail over an old object and not
  // over the tap.
  ASSERT_FALSE(d.Exists("Click"));
  d.audio().Clear();
  d.Tap(Vec2(8.0f, 8.0f));
  EXPECT_TRUE(d.audio().Calls().empty());
  EXPECT_FALSE(d.Exists("Click"));
  EXPECT_FALSE(d.Exists("BadClick"));
  EXPECT_EQ(Selected(), "Front 0");
}

TEST_F(CaptureScene, TapOnAStickerSelectsItWithAClick) {
  Open();
  d.audio().Clear();
  d.TapObject("Right 3");
  EXPECT_EQ(d.audio().Calls(), std::vector<std::string>{"click"});
  EXPECT_EQ(Selected(), "Right 3");
  EXPECT_EQ(MaterialOf(FRONT, 0).color, engine::kWhite);
}

// ---------------------------------------------------------------- turns

TEST_F(CaptureScene, SwipesTurnTheCubeAndMoveTheFocus) {
  struct Case {
    const char* name;
    Vec2 move;
    int top;
    int front;
    const char* focus;
  };
  // The face that comes to the front is the one on the side the swipe starts from: swiping right
  // brings Left, swiping up brings Bottom. In these four poses the focus goes to sticker 0 of the
  // new face.
  const std::vector<Case> cases{
      {"right", {220, 0}, TOP, LEFT, "Left 0"},
      {"left", {-220, 0}, TOP, RIGHT, "Right 0"},
      {"up", {0, 220}, FRONT, BOTTOM, "Bottom 0"},
      {"down", {0, -220}, BACK, TOP, "Top 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.prefs().DeleteKey("CaptureDraft");  // each case from the upright cube
    Open();
    // Upward is positive y, so a downward swipe starts high and runs from 800 to 580. The others
    // start at 40, from where the upward one ends at 260.
    const Vec2 from(180.0f, c.move.y < 0 ? 800.0f : 40.0f);  // beside the cube
    d.Swipe(from, from + c.move);
    EXPECT_EQ(screen().model.pose().top, c.top);
    EXPECT_EQ(screen().model.pose().front, c.front);
    EXPECT_EQ(Selected(), c.focus);
  }
}

TEST_F(CaptureScene, TheCubeTurnsWithTheFingerAndFinishesOrSpringsBack) {
  // At each frame rate: a finger that rests 150 ms, then drags left. The cube
  // follows it part of the way; let go short of the swipe distance it springs
  // back, let go past it the quarter turn is made.
  const engine::Quat turnedLeft = engine::QuatFromEuler(0.0f, 90.0f, 0.0f);
  for (int fps : {30, 60, 120}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    d.prefs().DeleteKey("CaptureDraft");
    Open();
    Settle();
    d.SetFrameSeconds(1.0f / static_cast<float>(fps));
    const auto cubeRotation = [&] { return d.Object("Torvic's cube").rotation(); };
    // Holds the finger at one offset for a number of frames and does not move it step by step. The
    // repeated frames give the cube time to catch up with the finger before its angle is read.
    const auto drag = [&](float dx, int frames) {
      for (int k = 0; k < frames; ++k) {
        d.Touch(0, engine::TouchPhase::Moved, {300.0f + dx, 40.0f});
        d.StepFrame();
      }
    };
    // The short drag goes first because it leaves the pose upright. After the far one Right is in
    // front, and the check that nothing has been made yet would fail.
    for (bool far : {false, true}) {
      SCOPED_TRACE(far ? "let go past the distance" : "let go short of it");
      const engine::Quat before = screen().target;
      d.Touch(0, engine::TouchPhase::Began, {300.0f, 40.0f});
      d.StepFrame();
      // Whole frames of rest, rounded down: 4 at 30 fps, 9 at 60 and 18 at 120.
      for (int k = 0; k < fps * 150 / 1000; ++k) {
        d.Touch(0, engine::TouchPhase::Stationary, {300.0f, 40.0f});
        d.StepFrame();
      }
      drag(-60.0f, fps / 2);  // 0.6 of the distance: about 27 degrees on
      const float partway = engine::QuatAngle(cubeRotation(), before);
      EXPECT_NEAR(partway, 27.0f, 3.0f);
      // Checks the direction as well as the amount. About 27 degrees towards the target leaves 63
      // to go, under the limit of 70; the same angle the wrong way would leave 117.
      EXPECT_LT(engine::QuatAngle(cubeRotation(), turnedLeft * before), 90.0f - 20.0f)
          << "turned the way of the swipe";
      EXPECT_EQ(screen().model.pose(), capture_orientation::Orientation{}) << "nothing made yet";
      drag(far ? -250.0f : -40.0f, fps / 2);
      // The finger lifts where the last drag left it: 300 - 250 = 50 for the far case and 300 - 40
      // = 260 for the short one. Another position here could change the distance that decides.
      d.Touch(0, engine::TouchPhase::Ended, {far ? 50.0f : 260.0f, 40.0f});
      d.StepFrame();
      Settle();
      if (far) {
        EXPECT_EQ(screen().model.pose(), (capture_orientation::Orientation{TOP, RIGHT}));
        EXPECT_LT(engine::QuatAngle(cubeRotation(), turnedLeft * before), 0.5f);
      } else {
        EXPECT_EQ(screen().model.pose(), capture_orientation::Orientation{});
        EXPECT_LT(engine::QuatAngle(cubeRotation(), before), 0.5f) << "sprung back";
      }
    }
  }
}

TEST_F(CaptureScene, AfterRandomTurnsTheNamesMatchWhatTheCameraSees) {
  Open();
  // A fixed seed, so a failing run can be repeated with the same turns.
  RandomSource random(20261222);
  std::set<std::pair<std::string, std::string>> orientations;
  for (int run = 0; run < 150; ++run) {
    d.prefs().DeleteKey("CaptureDraft");  // each run from the upright cube
    RegisterAllScenes(d.world());
    d.LoadScene("GetCubeV2");
    d.StepFrame();
    const int turns = 1 + random.Below(12);
    std::string path;
    for (int t = 0; t < turns; ++t) {
      switch (random.Below(4)) {
        case 0:
          screen().TurnUp(), path += 'U';
          break;
        case 1:
          screen().TurnDown(), path += 'D';
          break;
        case 2:
          screen().TurnLeft(), path += 'L';
          break;
        default:
          screen().TurnRight(), path += 'R';
      }
    }
    Settle();
    const std::string topName = notation::kFaceNames[screen().model.pose().top];
    const std::string frontName = notation::kFaceNames[screen().model.pose().front];
    orientations.insert({topName, frontName});
    SCOPED_TRACE("turns " + path + " -> top " + topName + ", front " + frontName);
    // The shown rotation must have reached the target before the view is taken, or it would be of
    // a cube still turning.
    EXPECT_LT(engine::QuatAngle(d.Object("Torvic's cube").rotation(), screen().target), 0.5f);
    const View v = Look(d, frontName);
    EXPECT_EQ(v.nearest, frontName);
    EXPECT_EQ(v.highest, topName);
    // Cells are fetched with at, which throws when a key is absent, so all nine must be there
    // first.
    ASSERT_EQ(v.cellToIndex.size(), 9u);
    const std::string front = frontName + " ";
    EXPECT_EQ(Selected(), front + std::to_string(v.cellToIndex.at({0, 0})));

    // Eight colour presses read the face row by row as seen and wrap.
    int cell = 0;
    // Here press counts the colours and cell the places on the face, row by row. They part at the
    // centre: press 4 uses cell 5, which is row 5 / 3 = 1 and column 5 % 3 = 2.
    for (int press = 0; press < 8; ++press, ++cell) {
      if (cell == 4) ++cell;
      EXPECT_EQ(Selected(), front + std::to_string(v.cellToIndex.at({cell / 3, cell % 3})))
          << "press " << press;
      d.Press("btn_Green");
    }
    EXPECT_EQ(Selected(), front + std::to_string(v.cellToIndex.at({0, 0})));
  }
  EXPECT_EQ(orientations.size(), 24u) << "the runs should reach every orientation";
}

// ---------------------------------------------------------------- done

TEST_F(CaptureScene, DoneStopsAtTheFirstGreySticker) {
  Open();
  Grid grid = Scrambled(3);
  grid[BACK][5] = -1;  // left grey
  Enter(grid);
  // Filled with 7, a value the entered grid does not hold, so the cells Done leaves alone can be
  // told from those it writes.
  for (auto& face : screen().cube) face.fill(7);
  d.audio().Clear();
  d.Press("btn_Done");
  const Grid& cube = screen().cube;
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) {
      // Done goes face by face and sticker by sticker and stops at the grey one. What comes before
      // Back 5 is copied, that is the faces with lower numbers and Back 0 to 4; Back 5 and the
      // rest still hold 7.
      const bool before = f < BACK || (f == BACK && i < 5);
      EXPECT_EQ(cube[f][i], before ? grid[f][i] : 7) << f << " " << i;
    }
  EXPECT_EQ(d.audio().Calls(), std::vector<std::string>{"error"});
  EXPECT_TRUE(d.IsShown("MessageBox"));
  EXPECT_FALSE(d.IsShown("Torvic's cube"));
  EXPECT_EQ(d.TextOf("txt_Message"), english.getString("InputAllColors"));
  EXPECT_FALSE(d.HasLogLine("Valid"));
  EXPECT_EQ(d.ComponentOf<Data>("Global").originalCube, Grid{});

  d.Press("btn_CloseMessage");
  EXPECT_FALSE(d.IsShown("MessageBox"));
  EXPECT_TRUE(d.IsShown("Torvic's cube"));
}

TEST_F(CaptureScene, ASolvedCubeShowsNoAdvertEvenWhenOneIsReady) {
  Open();
  d.RegisterScene("solutionListWithDynamicImages",
                  [](engine::World& w) { w.CreateObject("Stub"); });
  ASSERT_NE(AdManager::Instance, nullptr);
  AdManager::Instance->LoadVideo();
  // Completes the load by hand, so an advert is ready to show. Without it a show count of zero
  // would prove little.
  d.ads().CompleteLoad(d.ads().HandlesOf(engine::FakeAdsSdk::Kind::Interstitial).at(0));
  Enter(Scrambled(12));
  d.Press("btn_Done");
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "solutionListWithDynamicImages");
  EXPECT_EQ(d.ads().ShowCount(), 0);
}

TEST_F(CaptureScene, DoneSolvesARealCubeAndOpensTheSolution) {
  Open();
  // A stand-in for the solution scene keeps this test to the capture screen.
  d.RegisterScene("solutionListWithDynamicImages",
                  [](engine::World& w) { w.CreateObject("Stub"); });
  const Grid grid = Scrambled(11);
  Enter(grid);
  d.audio().Clear();
  d.Press("btn_Done");
  EXPECT_TRUE(d.HasLogLine("Valid"));
  const Data& data = d.ComponentOf<Data>("Global");
  EXPECT_EQ(data.originalCube, grid);
  // Checked before a frame is stepped, so the solving must be finished within the press itself.
  EXPECT_TRUE(d.ComponentOf<MovesTestComponent>("CaptureCanvas").solver.IsStep5Layer3Complete());
  EXPECT_NE(d.prefs().GetString("Solution").find("TopEdges"), std::string::npos);
  EXPECT_EQ(d.TextOf("txt_Message"), english.getString("Loading"));
  EXPECT_EQ(d.audio().Calls(), std::vector<std::string>{"click"});
  // The full-screen advert starts loading; it is not shown over the
  // solution's first step (the solution screen picks its moment).
  const auto interstitials = d.ads().HandlesOf(engine::FakeAdsSdk::Kind::Interstitial);
  ASSERT_EQ(interstitials.size(), 1u);
  EXPECT_EQ(d.ads().Find(interstitials[0])->loadRequests, 1);
  EXPECT_EQ(d.ads().ShowCount(), 0);
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "solutionListWithDynamicImages");
  EXPECT_TRUE(d.Exists("Stub"));
}

TEST_F(CaptureScene, DoneReadsTheModelNotTheStickersMaterials) {
  Open();
  d.RegisterScene("solutionListWithDynamicImages",
                  [](engine::World& w) { w.CreateObject("Stub"); });
  const Grid grid = Scrambled(5);
  Enter(grid);
  // The stickers drawn otherwise behind the screen's back: grey, and one
  // another colour. Done still hands on the cube the model holds.
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      d.ComponentOf<engine::MeshRenderer>(notation::StickerName({f, i}))
          .SetMaterial(i == 0 ? screen().Materials[RED] : screen().Gray);
  d.Press("btn_Done");
  EXPECT_TRUE(d.HasLogLine("Valid"));
  // The materials were overwritten above, so a cube read back from the stickers could not equal
  // this grid.
  EXPECT_EQ(screen().cube, grid);
  EXPECT_EQ(d.ComponentOf<Data>("Global").originalCube, grid);
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "solutionListWithDynamicImages");
}

// A grid from the solved cube with some stickers changed.
Grid Changed(std::initializer_list<std::tuple<int, int, int32_t>> cells) {
  // Starts from a solved cube and overwrites the listed stickers, given as face, index, colour.
  // Nothing is checked here, so keeping nine of each colour is up to the caller.
  Grid g = SolvedGrid();
  for (auto [face, index, colour] : cells) g[face][index] = colour;
  return g;
}

TEST_F(CaptureScene, DoneExplainsWhyColoursCannotBeSolved) {
  struct Case {
    const char* name;
    Grid grid;
    const char* reason;  // key of the explanation, "" for the plain message
  };
  // These cubes keep nine stickers of each colour and the colour sets of real pieces, so the
  // colour checks pass and a later step must refuse them. In the flipped edge, Top 7 and Front 1
  // trade yellow and green. In the twisted corner three colours move round by one place. In the
  // mirrored one two are swapped while Front 2 stays green, which gives the right three colours in
  // the wrong sense of rotation.
  const std::vector<Case> cases{
      {"flipped edge", Changed({{TOP, 7, GREEN}, {FRONT, 1, YELLOW}}), "NotSolvableEdgeFlip"},
      {"twisted corner", Changed({{TOP, 8, GREEN}, {RIGHT, 0, YELLOW}, {FRONT, 2, ORANGE}}),
       "NotSolvableCornerTwist"},
      {"mirrored corner", Changed({{TOP, 8, ORANGE}, {RIGHT, 0, YELLOW}}),
       "NotSolvableCornerTwist"},
      {"two edges swapped",
       Changed({{FRONT, 1, ORANGE}, {RIGHT, 1, GREEN}}),  // UF and UR exchanged
       "NotSolvableSwap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Enter(c.grid);
    d.audio().Clear();
    d.Press("btn_Done");
    // Valid speaks of the colours alone: the pieces add up, even though no turns can solve the
    // cube.
    EXPECT_TRUE(d.HasLogLine("Valid"));
    EXPECT_EQ(d.TextOf("txt_Message"),
              english.getString("NotSolvable") + "\n\n" + english.getString(c.reason));
    EXPECT_EQ(d.audio().Calls(), std::vector<std::string>{"error"});
    // The grids were handed on all the same; no advert was asked for.
    EXPECT_EQ(d.ComponentOf<Data>("Global").originalCube, c.grid);
    EXPECT_TRUE(d.ads().HandlesOf(engine::FakeAdsSdk::Kind::Interstitial).empty());
    d.StepFrame();
    EXPECT_EQ(d.sceneName(), "GetCubeV2");
  }
}

TEST_F(CaptureScene, DoneRefusesAnImpossibleColourSet) {
  Open();
  // The Top-Front edge shows Yellow-Orange a second time; counts stay nine.
  const Grid grid = Changed({{FRONT, 1, ORANGE}, {RIGHT, 3, GREEN}});
  // One orange and one green have traded places. Top 7 with Front 1 now reads yellow-orange, which
  // the edge between Top and Right already is, and Front 5 with Right 3 reads green twice, so no
  // yellow-green edge is left.
  Enter(grid);
  d.Press("btn_Done");
  EXPECT_TRUE(d.HasLogLine("Invalid"));
  EXPECT_FALSE(d.HasLogLine("Valid"));
  // The message adds a word on the pieces, which are outlined.
  EXPECT_EQ(d.TextOf("txt_Message"),
            english.getString("Invalid") + "\n\n" + english.getString("ImpossiblePieces"));
  EXPECT_EQ(d.ComponentOf<Data>("Global").originalCube, Grid{});
  // The flag is false because the cube has no yellow-green edge, while the nine oranges counted
  // below show that counting alone would not catch this cube.
  EXPECT_FALSE(screen().eYG);
  EXPECT_EQ(screen().count[ORANGE], 9);

  // Corrected, the same screen accepts it.
  d.Press("btn_CloseMessage");
  Enter(SolvedGrid());
  d.Press("btn_Done");
  EXPECT_TRUE(d.HasLogLine("Valid"));
  // The flag is worked out again on this press; a result kept from the refused cube would still be
  // false.
  EXPECT_TRUE(screen().eYG);
}

TEST_F(CaptureScene, BackButtonOpensTheMenu) {
  Open();
  // With no tutorial open the way back leaves the screen, whereas under the tutorial it clicks and
  // stays.
  d.Press("btn_MainMenu");
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "MainMenu");
}

}  // namespace
