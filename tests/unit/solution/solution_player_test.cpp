// The 3D player on the step-by-step view of the solution scene: every step
// of random solutions played to its end shows the plan's cube after the step
// as the step holds it; the scrubber and the pictures take the player to any
// move; the marked picture follows the player; the finish card, the check
// and what waits for a message; "My cube doesn't match" and "Solve another
// cube" through the capture screen.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../cube3d/player_fixture.h"
#include "app/capture_draft.h"
#include "app/lang.h"
#include "app/text_keys.h"
#include "capture/capture_screen.h"
#include "cube/turns.h"
#include "cube3d/cube_player.h"
#include "scenes/all_scenes.h"
#include "screen_fixtures.h"
#include "solution/step_track.h"

namespace {

using player_test::Seen;
using solution_test::SolutionScene;
using solution_test::Solve;
using solution_test::Solved;

class PlayerSteps : public SolutionScene {
 protected:
  CubePlayer& player() { return *steps().player; }
  std::optional<std::string> Shown() { return cube_model::ShownFacelets(d.world()); }
  const Instructions::Sets::Steps* Step() {
    return steps().model->StepAt({steps().currentStep, steps().currentSubStep});
  }
  void CloseMessages() {
    if (d.IsShown("MessageBox")) d.Press("btn_CloseMessage");
  }
  // Every step played to its end by scrubbing, then Next, up to the last
  // step (shown, not played); `each` runs before each Next.
  void WalkToLastStep(const std::function<void()>& each = {}) {
    while (!steps().AtEnd()) {
      CloseMessages();
      player().Seek(player().moves());
      if (each) each();
      steps().NextStep();
    }
    CloseMessages();
  }
  // Frames of `seconds` until the player rests.
  void PlayOut(float seconds = 0.05f) {
    for (int frame = 0; frame < 20000 && player().busy(); ++frame) {
      CloseMessages();
      d.StepFrame(seconds);
    }
    ASSERT_FALSE(player().busy());
  }
  // On the capture screen opened by "My cube doesn't match" on a step whose
  // cube is `before`: the user's cube has the top turned once; entered and
  // solved, the solution scene shows its solution. The cube in hand.
  Grid CorrectToTheCubeInHand(const Grid& before) {
    Grid inHand = before;
    turns::TurnToken(inHand, "U");
    d.ComponentOf<CaptureCube3>("CaptureCanvas").EnterColours(inHand);
    d.Press("btn_Done");
    d.StepFrame();
    EXPECT_EQ(d.sceneName(), solution_test::kScene);
    d.StepFrame();
    EXPECT_TRUE(steps().model->startIsCaptured);
    EXPECT_EQ(steps().model->start, inHand);
    return inHand;
  }
  const Lang english{kLanguagePack, "English"};
};

// 200 random solutions, every step played by Next: at the end of each step
// the cube on screen is the plan's cube after the step, seen as the step
// holds it, and the player's grid is that cube.
TEST_F(PlayerSteps, EveryStepOfRandomSolutionsPlaysToThePlansCubeAfterIt) {
  int played = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Solved s = Solve(seed * 7919);
    Open(s);
    player().SetSpeed(2.0f);
    int walked = 0;
    while (true) {
      CloseMessages();
      if (const Instructions::Sets::Steps* step = Step()) {
        if (walked == 0) d.Press("btn_PlayPause");  // the first step waits to be played
        PlayOut();
        ASSERT_EQ(player().played(), player().moves());
        ASSERT_EQ(player().grid(), step->afterCube);
        ASSERT_EQ(Shown(), Seen(step->afterCube, step->orientation))
            << "set " << steps().currentStep << " step " << steps().currentSubStep;
        played += player().moves();
      }
      ++walked;
      if (steps().AtEnd()) break;
      ASSERT_TRUE(d.PressButton("Next_Step"));
    }
    EXPECT_EQ(player().grid(), SolvedGrid());
    EXPECT_TRUE(steps().FinishShown());
  }
  // Each solution has some dozens of moves.
  EXPECT_GT(played, 200 * 40);
}

TEST_F(PlayerSteps, ScrubbingAndPicturesShowTheCubeBeforeThatMoveFromEitherDirection) {
  const Solved s = Solve(11);
  Open(s);
  std::mt19937 random(3);
  for (int walk = 0; walk < 12; ++walk) {
    CloseMessages();
    if (const Instructions::Sets::Steps* step = Step()) {
      SCOPED_TRACE("set " + std::to_string(steps().currentStep));
      const int n = player().moves();
      for (int k : {n, 0, n / 2, n, 1, 0}) {
        ASSERT_TRUE(d.Slide("Scrubber", static_cast<float>(k)));
        d.StepFrame();
        const Grid& expected = k < n ? step->moves[static_cast<size_t>(k)].before : step->afterCube;
        EXPECT_EQ(Shown(), Seen(expected, step->orientation)) << k;
      }
      // A picture: the player stands before its move, and the picture is marked.
      const int slot = static_cast<int>(random() % static_cast<unsigned>(std::min(n, 16)));
      d.Press("StepPicture" + std::to_string(slot));
      d.StepFrame();
      EXPECT_EQ(player().played(), slot);
      EXPECT_EQ(Shown(), Seen(step->moves[static_cast<size_t>(slot)].before, step->orientation));
      EXPECT_EQ(steps().markedSlot(), slot);
      EXPECT_TRUE(d.IsShown("StepPicture" + std::to_string(slot) + "_Current"));
    }
    steps().NextStep();
    PlayOut();
  }
}

TEST_F(PlayerSteps, TheMarkedPictureFollowsThePlayersMove) {
  const Solved s = Solve(5);
  Open(s);
  ASSERT_NE(Step(), nullptr);
  EXPECT_EQ(steps().markedSlot(), 0);
  d.Press("btn_PlayPause");
  std::vector<int> marked = {0};
  for (int frame = 0; frame < 2000 && player().busy(); ++frame) {
    d.StepFrame();
    if (steps().markedSlot() != marked.back()) marked.push_back(steps().markedSlot());
  }
  std::vector<int> expected;
  for (int k = 0; k < std::min(player().moves(), 16); ++k) expected.push_back(k);
  EXPECT_EQ(marked, expected);
  int shown = 0;
  for (int k = 0; k < 16; ++k) shown += d.IsShown("StepPicture" + std::to_string(k) + "_Current");
  EXPECT_EQ(shown, 1);
}

TEST_F(PlayerSteps, ItStartsPausedAndNextTurnsTheCubeThenPlays) {
  const Solved s = Solve(2);
  Open(s);
  ASSERT_NE(Step(), nullptr);
  d.StepFrames(30);
  EXPECT_EQ(player().played(), 0);
  EXPECT_FALSE(player().busy());
  // The cube shown is the step's cube before it, held as the step says.
  EXPECT_EQ(Shown(), Seen(Step()->cube, Step()->orientation));

  // Find a Next after which the side changes.
  std::string side = Step()->orientation;
  while (true) {
    player().Seek(player().moves());
    ASSERT_TRUE(d.PressButton("Next_Step"));
    CloseMessages();
    const Instructions::Sets::Steps* step = Step();
    if (!step) continue;
    if (step->orientation != side) {
      EXPECT_TRUE(player().poseTurning());
      const std::string colour = english.getString(
          std::string(text_keys::kColourKeys[static_cast<size_t>(step->pose.front)]));
      EXPECT_EQ(d.TextOf("txt_PlayerStatus"),
                Lang::ReplaceAll(english.getString("PlayerTurnWhole"), "{colour}", colour));
      EXPECT_NE(d.TextOf("txt_PlayerStatus").find("<color="), std::string::npos);
      break;
    }
    side = step->orientation;
  }
  PlayOut(1.0f / 60.0f);
  EXPECT_EQ(player().played(), player().moves());
  EXPECT_EQ(d.TextOf("txt_PlayerStatus"), english.getString("PlayerCheck"));
}

TEST_F(PlayerSteps, PreviousShowsTheStepFromItsStartWithoutPlaying) {
  const Solved s = Solve(4);
  Open(s);
  // To the second step of a set.
  while (steps().currentSubStep < 1) {
    CloseMessages();
    ASSERT_TRUE(d.PressButton("Next_Step"));
  }
  PlayOut();
  d.Press("Previous_Step");
  d.StepFrames(60);
  EXPECT_EQ(player().played(), 0);
  EXPECT_FALSE(player().playing());
  ASSERT_NE(Step(), nullptr);
  EXPECT_EQ(player().grid(), Step()->cube);
  EXPECT_EQ(Shown(), Seen(Step()->cube, Step()->orientation));
}

TEST_F(PlayerSteps, TheMoveLabelCountsTheStepsMovesWithTheirNames) {
  const Solved s = Solve(6);
  Open(s);
  const Instructions::Sets::Steps* step = Step();
  ASSERT_NE(step, nullptr);
  const int n = player().moves();
  EXPECT_EQ(d.TextOf("txt_PlayerMove"),
            "1 / " + std::to_string(n) + "  " + player::MoveLabel(step->moves[0].token));
  player().Seek(n);
  d.StepFrame();
  EXPECT_EQ(d.TextOf("txt_PlayerMove"), std::to_string(n) + " / " + std::to_string(n) + "  " +
                                            player::MoveLabel(step->moves.back().token));
  EXPECT_EQ(d.TextOf("btn_PlayPause_Caption"), english.getString("PlayerPlay"));
  EXPECT_EQ(d.TextOf("btn_Speed_Caption"), english.getString("PlayerSpeed"));
  EXPECT_EQ(d.TextOf("txt_NoMatch"), english.getString("PlayerNoMatch"));
}

// The step that the first-layer message arrives on plays once the message
// and the full-screen advert that follows it are closed: no advert covers a
// step being played.
TEST_F(PlayerSteps, PlayingWaitsForTheLayerMessageAndTheAdvertAfterIt) {
  const Solved s = Solve(3);
  Open(s);
  const auto interstitials = d.ads().HandlesOf(engine::FakeAdsSdk::Kind::Interstitial);
  ASSERT_EQ(interstitials.size(), 1u);
  d.ads().CompleteLoad(interstitials[0]);
  while (steps().currentStep < 7) {
    CloseMessages();
    steps().NextStep();
  }
  CloseMessages();
  // Next into set 8: the first-layer message comes up.
  while (steps().currentStep < 8) {
    player().Seek(player().moves());
    steps().NextStep();
  }
  ASSERT_TRUE(d.IsShown("MessageBox"));
  d.StepSeconds(3.0f);
  EXPECT_EQ(player().played(), 0);
  EXPECT_TRUE(player().busy());
  EXPECT_FALSE(steps().CalmMoment());
  d.Press("btn_CloseMessage");
  ASSERT_EQ(d.ads().ShowCount(), 1);
  d.StepSeconds(3.0f);
  EXPECT_EQ(player().played(), 0);
  EXPECT_FALSE(steps().CalmMoment());
  d.ads().Close(interstitials[0]);
  d.StepSeconds(2.0f);
  EXPECT_GT(player().played(), 0);
  EXPECT_FALSE(steps().CalmMoment());
  PlayOut();
  EXPECT_TRUE(steps().CalmMoment());
}

TEST_F(PlayerSteps, TheLastStepEndsOnTheFinishCard) {
  const Solved s = Solve(9);
  Open(s);
  data().solvedAt = engine::Time().time;
  d.StepSeconds(125.0f);
  WalkToLastStep([this] { EXPECT_FALSE(steps().FinishShown()); });
  EXPECT_FALSE(steps().FinishShown());
  PlayOut();
  ASSERT_TRUE(d.IsShown("FinishCard"));
  EXPECT_FALSE(steps().CalmMoment());
  EXPECT_EQ(d.TextOf("txt_Solved"), english.getString("PlayerSolved"));
  int total = 0;
  for (const auto& set : steps().model->instructions->sets)
    for (const auto& step : set.steps)
      total += static_cast<int>(solution::TrackOfStep(step).moves.size());
  const std::string summary = d.TextOf("txt_SolvedSummary");
  EXPECT_EQ(summary.find(std::to_string(total) + " moves in 2:"), 0u) << summary;
  EXPECT_EQ(d.TextOf("txt_SolveAnother"), english.getString("PlayerSolveAnother"));
  EXPECT_EQ(d.TextOf("txt_FinishMainMenu"), english.getString("MainMenu"));
  d.Press("btn_CloseFinish");
  EXPECT_FALSE(d.IsShown("FinishCard"));
  // Scrubbing to the end shows it again; Main menu leaves.
  player().Seek(0);
  ASSERT_TRUE(d.Slide("Scrubber", 999.0f));
  ASSERT_TRUE(d.IsShown("FinishCard"));
  d.Press("btn_FinishMainMenu");
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "MainMenu");
}

// The finish card closes by its button, by Escape and by back; each time
// the last step stays with the solved cube, and Next (on again at the end)
// shows the card again.
TEST_F(PlayerSteps, TheFinishCardClosesThreeWaysAndNextOpensItAgain) {
  const Solved s = Solve(9);
  Open(s);
  WalkToLastStep();
  EXPECT_FALSE(d.Interactable("Next_Step")) << "nothing after the last step yet";
  PlayOut();
  ASSERT_TRUE(d.IsShown("FinishCard"));
  const Instructions::Sets::Steps* last = Step();
  ASSERT_NE(last, nullptr);
  const struct {
    const char* way;
    std::function<void()> close;
  } ways[] = {
      {"its button", [&] { d.Press("btn_CloseFinish"); }},
      {"Escape",
       [&] {
         d.PressKey(engine::Key::Escape);
         d.StepFrame();
       }},
      {"back",
       [&] {
         d.world().Back();
         d.StepFrame();
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    ASSERT_TRUE(d.IsShown("FinishCard"));
    w.close();
    EXPECT_FALSE(d.IsShown("FinishCard"));
    EXPECT_EQ(d.sceneName(), "solutionListWithDynamicImages");
    EXPECT_TRUE(steps().AtEnd());
    EXPECT_EQ(player().grid(), SolvedGrid());
    EXPECT_EQ(Shown(), Seen(SolvedGrid(), last->orientation)) << "the solved cube stays in sight";
    ASSERT_TRUE(d.Interactable("Next_Step"));
    ASSERT_TRUE(d.PressButton("Next_Step"));
    d.StepFrame();
  }
  EXPECT_TRUE(d.IsShown("FinishCard"));
  // Back once more closes the card, and back again leaves the screen.
  d.world().Back();
  d.StepFrame();
  EXPECT_FALSE(d.IsShown("FinishCard"));
  d.world().Back();
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "MainMenu");
}

// The user's cube went wrong during a step: the capture screen opens with the
// cube as it should be before the step, held as the step holds it; the user
// corrects it to the cube really in hand, and Done makes a solution of that.
TEST_F(PlayerSteps, MyCubeDoesNotMatchOpensTheCaptureScreenOnTheStepsCube) {
  RegisterAllScenes(d.world());
  d.prefs().SetInt("CaptureCubeTutored", 1);
  const Solved s = Solve(8);
  Open(s);
  // A step held from another side than the front.
  while (!Step() || Step()->orientation == "Front") {
    CloseMessages();
    player().Seek(player().moves());
    ASSERT_TRUE(d.PressButton("Next_Step"));
  }
  CloseMessages();
  const Instructions::Sets::Steps step = *Step();
  d.Press("btn_NoMatch");
  d.StepFrame();
  ASSERT_EQ(d.sceneName(), "GetCubeV2");
  d.StepSeconds(6.0f);  // the cube eases into the step's pose
  EXPECT_EQ(Shown(), Seen(step.cube, step.orientation));

  // One wrong turn in the hand: the user corrects the stickers to it.
  CorrectToTheCubeInHand(step.cube);
  EXPECT_EQ(steps().model->finish, SolvedGrid());
  EXPECT_EQ(steps().currentStep, 0);
}

// From a step past the white cross: the capture screen says what to do and
// where the cube comes from, Undo works from the prefilled cube (and takes
// the prefill back to what was entered before), and the new solution opens
// at its first step with moves rather than at the sets already solved.
TEST_F(PlayerSteps, MyCubeDoesNotMatchSaysWhatToDoAndTheNewSolutionOpensWhereThereIsWork) {
  RegisterAllScenes(d.world());
  d.prefs().SetInt("CaptureCubeTutored", 1);
  const Solved s = Solve(21);
  Open(s);
  while (!Step() || steps().currentStep < 4) {
    CloseMessages();
    player().Seek(player().moves());
    ASSERT_TRUE(d.PressButton("Next_Step"));
  }
  CloseMessages();
  const Instructions::Sets::Steps step = *Step();
  const int set = steps().currentStep;
  int number = 0;
  const std::vector<solution::Position> walk = steps().model->Positions();
  for (size_t k = 0; k < walk.size(); ++k)
    if (walk[k] == solution::Position{set, steps().currentSubStep})
      number = static_cast<int>(k) + 1;
  d.Press("btn_NoMatch");
  d.StepFrames(2);
  ASSERT_EQ(d.sceneName(), "GetCubeV2");
  std::string said = english.getString("CorrectTheCube");
  said = Lang::ReplaceAll(said, "{step}", std::to_string(number));
  said = Lang::ReplaceAll(said, "{steps}", std::to_string(walk.size()));
  EXPECT_EQ(d.TextOf("instruction_text"), said);
  EXPECT_NE(said.find("Correct the stickers that differ from your cube, then press Done"),
            std::string::npos);
  auto& capture = d.ComponentOf<CaptureCube3>("CaptureCanvas");
  EXPECT_EQ(capture.model.colours(), step.cube);
  EXPECT_TRUE(d.Interactable("btn_Undo")) << "the prefill is a change Undo takes back";

  // A correction, taken back by Undo to the prefilled cube.
  const std::array<const char*, 6> buttons{"btn_Red",    "btn_Blue",   "btn_Green",
                                           "btn_Yellow", "btn_Orange", "btn_White"};
  d.Press(buttons[static_cast<size_t>((At(step.cube, *capture.model.selected()) + 1) % 6)]);
  EXPECT_NE(capture.model.colours(), step.cube);
  d.Press("btn_Undo");
  EXPECT_EQ(capture.model.colours(), step.cube);
  d.Press("btn_Undo");
  EXPECT_EQ(capture.model.colours(), capture_draft::Draft::Empty().colours)
      << "before the prefill nothing was entered";
  EXPECT_FALSE(d.Interactable("btn_Undo")) << "nothing more to take back";

  // The cube in hand has the top turned once. The white cross is untouched,
  // so its sets are solved already.
  const Grid inHand = CorrectToTheCubeInHand(step.cube);
  int first = 0;
  while (first < 16 && steps().instructions->sets[static_cast<size_t>(first)].alreadySolved)
    ++first;
  ASSERT_GE(first, 4) << "the cross is solved";
  EXPECT_EQ(steps().currentStep, first);
  EXPECT_EQ(steps().currentSubStep, 0);
  ASSERT_NE(Step(), nullptr);
  EXPECT_FALSE(Step()->moves.empty());

  // A cube entered afresh opens at the start as ever.
  d.Press("btn_MainMenu");
  d.StepFrame();
  d.Press("btn_CaptureCube");
  d.StepFrames(2);
  ASSERT_EQ(d.sceneName(), "GetCubeV2");
  EXPECT_EQ(d.TextOf("instruction_text"), english.getString("CaptureInstructions"));
  d.ComponentOf<CaptureCube3>("CaptureCanvas").EnterColours(inHand);
  d.Press("btn_Done");
  d.StepFrames(2);
  ASSERT_EQ(d.sceneName(), solution_test::kScene);
  EXPECT_EQ(steps().currentStep, 0);
}

TEST_F(PlayerSteps, SolveAnotherCubeOpensAnEmptyCaptureScreen) {
  RegisterAllScenes(d.world());
  d.prefs().SetInt("CaptureCubeTutored", 1);
  // A draft left from before.
  ASSERT_TRUE(capture_draft::Store(capture_draft::Draft::Of(Solve(3).cube)));
  const Solved s = Solve(12);
  Open(s);
  WalkToLastStep();
  player().Seek(player().moves());
  ASSERT_TRUE(d.IsShown("FinishCard"));
  d.Press("btn_SolveAnother");
  d.StepFrame();
  ASSERT_EQ(d.sceneName(), "GetCubeV2");
  d.StepFrame();
  std::string empty;
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      empty += i == 4 ? notation::ColourLetter(kSolvedFaceColours[f]) : notation::kNoColourLetter;
  EXPECT_EQ(Shown(), empty);
}

TEST_F(PlayerSteps, TheListViewAndAMissingSolutionHideTheCube) {
  const Solved s = Solve(1);
  Open(s);
  EXPECT_TRUE(d.IsShown("Torvic's cube"));
  ShowList();
  EXPECT_FALSE(d.IsShown("Torvic's cube"));
  d.ComponentOf<SolutionViews>("SolutionCanvas").ShowSteps();
  EXPECT_TRUE(d.IsShown("Torvic's cube"));

  d.prefs().DeleteKey("Solution");
  d.LoadScene(solution_test::kScene);
  d.StepFrame();
  EXPECT_FALSE(d.IsShown("Torvic's cube"));
}

}  // namespace
