// The Short view of the solution scene: the short solution is asked for
// when the scene starts, for the cube the screen shows; the view says it is
// working until the answer comes and says so when there is none, while the
// other views go on working; a solution is shown with its move count and
// its moves, and its player plays the cube as entered to the solved cube;
// answers that cannot be shown are not; Continue opens the Short view again.
#include "solution/short_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../cube3d/player_fixture.h"
#include "app/lang.h"
#include "app/solution_place.h"
#include "app/text_keys.h"
#include "cube/turns.h"
#include "cube3d/cube_player.h"
#include "cube3d/player_track.h"
#include "scenes/all_scenes.h"
#include "screen_fixtures.h"

namespace {

using player_test::Letters;
using player_test::Seen;
using solution_test::SolutionScene;
using solution_test::Solve;
using solution_test::Solved;
using State = ShortSolutionView::State;
using Kind = engine::ShortSolutionAnswer::Kind;

// A short solver that answers what the test says, at once.
class ScriptedShortSolutions : public engine::ShortSolutionService {
 public:
  void Prepare() override {}
  // Ids are the running count of requests, shared with RequestScramble, so the first one is 1 and
  // cannot match the 0 that `taken` starts with.
  int Request(const engine::ShortSolutionRequest&) override { return ++requests; }
  int RequestScramble(std::optional<uint64_t>) override { return ++requests; }
  std::optional<engine::ShortSolutionAnswer> Take(int id) override {
    // Only the newest id is answered, and only once: after Take(1) has set `taken` to 1, a second
    // Take(1) gives nothing, and once request 2 is made, id 1 gives nothing either.
    if (id != requests || taken == id) return std::nullopt;
    taken = id;
    return answer;
  }
  engine::ShortSolutionAnswer answer;
  int requests = 0;
  int taken = 0;
};

// The standard notation of `moves` as the view writes it on its moves.
std::vector<std::string> Labels(const std::string& moves) {
  std::vector<std::string> out;
  // Text that is no notation gives an empty list here instead of a failure, so a caller has to
  // assert that the labels are not empty before comparing with them.
  const std::optional<player::Track> track = player::TrackOfNotation(SolvedGrid(), {}, moves);
  if (track)
    for (const player::TrackMove& m : track->moves) out.push_back(m.label);
  return out;
}

// The tests work the scene through its buttons and frames, then compare three things that could
// drift apart: the state of the view, the texts and objects on screen, and the grid of the view's
// own player.
class Short : public SolutionScene {
 protected:
  ShortSolutionView& view() { return d.ComponentOf<ShortSolutionView>("ShortView"); }
  CubePlayer& player() { return *view().player; }
  // Reads the cube from the world and not from the player's grid, so that a test can hold what is
  // shown against Letters of the grid it expects.
  std::optional<std::string> Shown() { return cube_model::ShownFacelets(d.world()); }
  void ShowShort() {
    d.Press("btn_ViewShort");
    d.StepFrame();
  }
  // The labels of the moves shown, in order.
  std::vector<std::string> MovesShown() {
    std::vector<std::string> out;
    // Goes through the places by number and skips the hidden ones, so a button left visible beyond
    // the end of the solution turns up as a label too many.
    for (int k = 0; k < ShortSolutionView::kMaxLength; ++k)
      if (d.IsShown("btn_ShortMove" + std::to_string(k)))
        out.push_back(d.TextOf("btn_ShortMove" + std::to_string(k)));
    return out;
  }
  void PlayOut() {
    // The cap of 20000 frames of 0.05 s, 1000 s of play, keeps a player that never rests from
    // hanging the run. The ASSERT below leaves only this helper, so the calling test goes on to
    // its own checks.
    for (int frame = 0; frame < 20000 && player().busy(); ++frame) d.StepFrame(0.05f);
    ASSERT_FALSE(player().busy());
  }
  std::string English(std::string_view key) { return english.getString(std::string(key)); }

  // Loaded apart from the scene, so the expected texts are looked up by key and the tests hold no
  // copies of the wording.
  const Lang english{kLanguagePack, "English"};
};

TEST_F(Short, TheSolverGetsReadyWhileTheCubeIsEntered) {
  RegisterAllScenes(d.world());
  d.LoadScene("GetCubeV2");
  // Loading the scene alone must not prepare the solver; the first frame does it, and it does so
  // without asking for a solution.
  EXPECT_EQ(shortSolutions.prepares(), 0);
  d.StepFrame();
  EXPECT_EQ(shortSolutions.prepares(), 1);
  EXPECT_TRUE(shortSolutions.requests().empty());
}

TEST_F(Short, TheSolutionIsAskedForWhenTheSceneStartsForTheCapturedCube) {
  const Solved s = Solve(31);
  Open(s);
  // Asked for at once, while the steps are shown; the Short view and its
  // cube stay hidden.
  ASSERT_EQ(shortSolutions.requests().size(), 1u);
  const engine::ShortSolutionRequest& request = shortSolutions.requests()[0];
  // The request holds the 54 stickers in one row, nine to a face: i = 13 is face 13 / 9 = 1, place
  // 13 % 9 = 4.
  for (size_t i = 0; i < 54; ++i) ASSERT_EQ(request.facelets[i], s.cube[i / 9][i % 9]) << i;
  EXPECT_EQ(request.maxLength, 21);
  EXPECT_GT(request.budgetMs, 0.0);
  // Only the order of the two times is fixed here, so their values can be tuned without touching
  // this test.
  EXPECT_GT(request.timeLimitMs, request.budgetMs);
  EXPECT_FALSE(d.IsShown("ShortView"));
  EXPECT_FALSE(player().cube.root->activeInHierarchy());
  EXPECT_EQ(d.TextOf("txt_ViewShort"), "Short");
  EXPECT_EQ(d.TextOf("btn_ShortPlayPause_Caption"), English("PlayerPlay"));
  EXPECT_EQ(d.TextOf("btn_ShortReplay_Caption"), English("PlayerReplay"));

  ShowShort();
  EXPECT_TRUE(d.IsShown("ShortView"));
  EXPECT_FALSE(d.IsShown("StepsView"));
  EXPECT_FALSE(d.IsShown("ListView"));
  EXPECT_NE(d.Object("btn_ViewShort").role().find("selected"), std::string::npos);
  EXPECT_EQ(d.Object("btn_ViewSteps").role().find("selected"), std::string::npos);
  EXPECT_EQ(view().cube(), s.cube);
  // Back to the steps: their cube again, the short one hidden.
  d.Press("btn_ViewSteps");
  EXPECT_TRUE(d.IsShown("StepsView"));
  EXPECT_TRUE(steps().player->cube.root->activeInHierarchy());
  EXPECT_FALSE(player().cube.root->activeInHierarchy());
  // Still the one request from the start of the scene: switching between the views must not ask
  // again.
  EXPECT_EQ(shortSolutions.requests().size(), 1u);
}

TEST_F(Short, WhileTheSolverWorksItSaysSoShowsTheCubeAsEnteredAndTheOtherViewsWork) {
  const Solved s = Solve(32);
  // Held back before Open, because the request goes out as soon as the scene starts; the answer
  // then waits until Hold(false).
  shortSolutions.Hold(true);
  Open(s);
  ShowShort();
  d.StepFrames(30);
  EXPECT_EQ(view().state(), State::kWorking);
  EXPECT_TRUE(d.IsShown("ShortNotice"));
  EXPECT_EQ(d.TextOf("txt_ShortNotice"), English("ShortWorking"));
  EXPECT_FALSE(d.IsShown("btn_ShortTryAgain"));
  EXPECT_FALSE(d.IsShown("ShortMoves"));
  EXPECT_FALSE(d.IsShown("ShortPlayerControls"));
  EXPECT_EQ(d.TextOf("txt_ShortCount"), "");
  EXPECT_EQ(Shown(), Letters(s.cube));  // held the app's way: Top up, Front facing
  EXPECT_EQ(d.TextOf("txt_ShortOrientation"),
            English("OrientaitionTop") + English("OrientaitionFront"));

  // The steps and the list do not wait for it.
  d.Press("btn_ViewSteps");
  EXPECT_TRUE(d.PressButton("Next_Step"));
  // The step may bring up a message; it is closed if it is there, so the test does not depend on
  // whether this solution has one.
  if (d.IsShown("MessageBox")) d.Press("btn_CloseMessage");
  d.Press("btn_ViewList");
  d.StepFrame();
  EXPECT_TRUE(d.PressButton("btn_NextSet"));

  shortSolutions.Hold(false);
  // The one frame stepped in here has to be enough for the view to take the released answer and
  // change from its notice to the player.
  ShowShort();
  EXPECT_EQ(view().state(), State::kSolution);
  EXPECT_FALSE(d.IsShown("ShortNotice"));
  EXPECT_TRUE(d.IsShown("ShortPlayerControls"));
  EXPECT_EQ(d.TextOf("txt_ShortNotation"), English("ShortNotation"));
}

TEST_F(Short, TheSolutionPlaysTheCubeAsEnteredToTheSolvedCube) {
  for (uint64_t seed = 40; seed < 52; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Solved s = Solve(seed);
    // Each seed gets a fresh service without the requests of the one before. It is assigned in
    // place because engine::Services() holds the address of this member, which has to stay the
    // same.
    shortSolutions = shortsolve::InProcessShortSolutions();
    Open(s);
    ShowShort();
    ASSERT_EQ(view().state(), State::kSolution);
    const std::vector<std::string> labels = Labels(view().moves());
    ASSERT_FALSE(labels.empty());
    // The same bound as the maxLength that the view puts into its request.
    EXPECT_LE(labels.size(), 21u);
    EXPECT_EQ(MovesShown(), labels);
    EXPECT_EQ(d.TextOf("txt_ShortCount"), std::to_string(labels.size()) + " moves");
    EXPECT_EQ(player().moves(), static_cast<int>(labels.size()));
    EXPECT_EQ(Shown(), Letters(s.cube));
    // With nothing played, the line names the move that comes next, counted from 1: a solution of
    // 19 moves that begins with R reads "1 / 19  R".
    EXPECT_EQ(d.TextOf("txt_ShortPlayerMove"),
              "1 / " + std::to_string(labels.size()) + "  " + labels[0]);

    d.Press("btn_ShortSpeed");  // 2x
    d.Press("btn_ShortPlayPause");
    PlayOut();
    EXPECT_EQ(player().played(), player().moves());
    // The player's grid and the stickers in the world are checked separately, since the grid could
    // be solved while the cube on screen lags behind.
    EXPECT_EQ(player().grid(), SolvedGrid());
    EXPECT_EQ(Shown(), Letters(SolvedGrid()));
    EXPECT_EQ(d.TextOf("txt_ShortPlayerStatus"), English("PlayerCheck"));
    // No finish card of the steps: this is not the end of their walk.
    EXPECT_FALSE(steps().FinishShown());
  }
}

TEST_F(Short, TappingAMoveTakesThePlayerThereAndTheMarkFollowsThePlayer) {
  const Solved s = Solve(33);
  Open(s);
  ShowShort();
  ASSERT_EQ(view().state(), State::kSolution);
  EXPECT_EQ(view().markedMove(), 0);
  EXPECT_NE(d.Object("btn_ShortMove0").role().find("current"), std::string::npos);

  // Tapping place 5 stops before that move: moves 0 to 4 are played and the mark is on the next
  // one. The seed must therefore give a solution of at least six moves.
  d.Press("btn_ShortMove5");
  d.StepFrame();
  EXPECT_EQ(player().played(), 5);
  EXPECT_EQ(view().markedMove(), 5);
  EXPECT_EQ(d.Object("btn_ShortMove0").role().find("current"), std::string::npos);
  // The expected cube is worked out without the player, by turning the entered cube with the first
  // five moves of the track.
  Grid before5 = s.cube;
  for (int k = 0; k < 5; ++k) turns::Turn(before5, player().track().moves[static_cast<size_t>(k)]);
  EXPECT_EQ(Shown(), Letters(before5));

  // Playing on: the mark walks with the player, one move at a time.
  std::vector<int> marked = {5};
  d.Press("btn_ShortPlayPause");
  for (int frame = 0; frame < 4000 && player().busy(); ++frame) {
    d.StepFrame();
    // Only changes of the mark are noted, so a skipped move or a step back makes the list differ
    // from the plain count upwards.
    if (view().markedMove() != marked.back()) marked.push_back(view().markedMove());
  }
  std::vector<int> expected;
  // The count ends at moves() - 1, because the mark stays on the last move once all are played:
  // with 20 moves the list is 5 to 19.
  for (int k = 5; k < player().moves(); ++k) expected.push_back(k);
  EXPECT_EQ(marked, expected);
  // Counted over all places, hidden ones included, so a mark left behind on an earlier move would
  // make the sum 2.
  int current = 0;
  for (int k = 0; k < ShortSolutionView::kMaxLength; ++k)
    current +=
        d.Object("btn_ShortMove" + std::to_string(k)).role().find("current") != std::string::npos;
  EXPECT_EQ(current, 1);
}

TEST_F(Short, WithoutASolverItSaysSoOffersToTryAgainAndTheOtherViewsWork) {
  const Solved s = Solve(34);
  // Set before Open, so that the request made at the start of the scene already meets a service
  // that cannot answer.
  shortSolutions.SetUnavailable(true, "the worker did not load");
  Open(s);
  ShowShort();
  EXPECT_EQ(view().state(), State::kNone);
  EXPECT_EQ(d.TextOf("txt_ShortNotice"), English("ShortUnavailable"));
  EXPECT_TRUE(d.IsShown("btn_ShortTryAgain"));
  EXPECT_EQ(d.TextOf("btn_ShortTryAgain"), English("ShortTryAgain"));
  EXPECT_FALSE(d.IsShown("ShortMoves"));
  // The reason given by the service is expected in the log, while the user reads the general text
  // of the key.
  EXPECT_TRUE(d.HasLogLine("No short solution: the worker did not load"));
  EXPECT_EQ(Shown(), Letters(s.cube));

  d.Press("btn_ViewSteps");
  EXPECT_TRUE(d.PressButton("Next_Step"));

  // The solver is back: trying again shows the solution.
  shortSolutions.SetUnavailable(false);
  ShowShort();
  d.Press("btn_ShortTryAgain");
  d.StepFrame();
  EXPECT_EQ(view().state(), State::kSolution);
  // One request from the start of the scene and one from the press; merely coming back to the view
  // must add none.
  EXPECT_EQ(shortSolutions.requests().size(), 2u);
}

TEST_F(Short, APlatformWithoutAShortSolverSaysSo) {
  const Solved s = Solve(35);
  // Replaces the pointer set by the fixture's constructor, before the scene starts and looks for a
  // service. The next test's fixture sets it again.
  engine::Services().shortSolutions = nullptr;
  Open(s);
  ShowShort();
  EXPECT_EQ(view().state(), State::kNone);
  EXPECT_EQ(d.TextOf("txt_ShortNotice"), English("ShortUnavailable"));
  // Unlike a service that reports itself unavailable, a missing one leaves nobody to ask again, so
  // the button is not offered.
  EXPECT_FALSE(d.IsShown("btn_ShortTryAgain"));
  EXPECT_TRUE(d.PressButton("btn_ViewSteps"));
  EXPECT_TRUE(d.PressButton("Next_Step"));
}

TEST_F(Short, AnswersThatCannotBeShownAreNot) {
  const Solved s = Solve(36);
  struct Case {
    const char* name;
    Kind kind;
    const char* moves;
    const char* reason;
    // The key of the expected text, looked up in the language pack when it is compared.
    std::string_view notice;
    // False for the two refusals that come from the cube itself, too long and unsolvable. Running
    // out of time, losing the service or getting moves that cannot be used may turn out
    // differently on another try.
    bool tryAgain;
  };
  // The rows of kind kSolution show that the view must check the moves itself: the service calls
  // them a solution, yet "R U R' U'" does not solve this cube, and an empty text is right only for
  // a solved one.
  const Case cases[] = {
      {"none within the length", Kind::kRefused, "", "noSolutionWithinMaxLength",
       text_keys::kShortNotFound, false},
      {"out of time", Kind::kRefused, "", "timeLimit", text_keys::kShortNotFound, true},
      {"refused the cube", Kind::kRefused, "", "unsolvable", text_keys::kShortNotFound, false},
      {"moves that do not solve it", Kind::kSolution, "R U R' U'", "", text_keys::kShortNotFound,
       true},
      {"no moves for a scrambled cube", Kind::kSolution, "", "", text_keys::kShortNotFound, true},
      {"no notation", Kind::kSolution, "R U <b>x</b>", "", text_keys::kShortNotFound, true},
      {"unavailable", Kind::kUnavailable, "", "gone", text_keys::kShortUnavailable, true},
      {"stopped answering", Kind::kUnavailable, "", "stoppedAnswering", text_keys::kShortStopped,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedShortSolutions scripted;
    scripted.answer.kind = c.kind;
    scripted.answer.moves = c.moves;
    scripted.answer.reason = c.reason;
    engine::Services().shortSolutions = &scripted;
    Open(s);
    ShowShort();
    EXPECT_EQ(view().state(), State::kNone);
    EXPECT_EQ(view().moves(), "");
    EXPECT_EQ(d.TextOf("txt_ShortNotice"), English(c.notice));
    EXPECT_EQ(d.IsShown("btn_ShortTryAgain"), c.tryAgain);
    EXPECT_FALSE(d.IsShown("ShortMoves"));
    // The rejected moves reach neither the view nor its player, which goes on showing the cube as
    // entered.
    EXPECT_EQ(player().moves(), 0);
    EXPECT_EQ(Shown(), Letters(s.cube));
    // The scene loaded here starts only with a later frame, and by then the pointer is back on the
    // fixture's service.
    d.LoadScene(solution_test::kScene);  // done with `scripted` before it goes
    engine::Services().shortSolutions = &shortSolutions;
  }
}

TEST_F(Short, AStoredSolutionOfAnotherCubeIsSolvedOnTheCubeTheScreenShows) {
  const Solved s = Solve(37);
  const Grid other = Solve(38).cube;
  // The text belongs to seed 37 and the entered cube to seed 38, so the stored moves do not solve
  // that cube and the plan falls back to the cube they do solve.
  Open(&s.text, &other);
  ASSERT_EQ(steps().instructions->sets[0].cube, s.cube);
  ShowShort();
  ASSERT_EQ(view().state(), State::kSolution);
  // The short solution has to be for the cube of the plan; one for the entered cube would not fit
  // what the screen shows.
  EXPECT_EQ(view().cube(), s.cube);
  EXPECT_EQ(Shown(), Letters(s.cube));
  // Jumps to the end instead of playing, since only the final grid matters here.
  player().Seek(player().moves());
  d.StepFrame();
  EXPECT_EQ(player().grid(), SolvedGrid());
}

TEST_F(Short, ASolvedCubeNeedsNoMoves) {
  // Zero turns leave the cube solved, the one case where an answer without moves counts as a
  // solution and not as one that cannot be shown.
  const Solved s = Solve(39, 0);
  Open(s);
  ShowShort();
  ASSERT_EQ(view().state(), State::kSolution);
  EXPECT_EQ(d.TextOf("txt_ShortCount"), English("Already Solved"));
  EXPECT_TRUE(MovesShown().empty());
  EXPECT_FALSE(d.Interactable("btn_ShortPlayPause"));
  EXPECT_EQ(Shown(), Letters(SolvedGrid()));
}

TEST_F(Short, APlanBuiltAnewIsAskedForAgain) {
  const Solved s = Solve(41);
  Open(s);
  ShowShort();
  ASSERT_EQ(view().state(), State::kSolution);
  const std::string first = view().moves();
  // Again builds the plan anew from the stored text. The view has to notice this by itself and ask
  // once more, even though the cube is the same as before.
  EXPECT_TRUE(steps().Again());
  d.StepFrame();
  EXPECT_EQ(shortSolutions.requests().size(), 2u);
  EXPECT_EQ(view().state(), State::kSolution);
  EXPECT_EQ(view().cube(), s.cube);
}

TEST_F(Short, TheShortViewIsOpenedAgainWhereTheUserLeftIt) {
  const Solved s = Solve(42);
  Open(s);
  ShowShort();
  ASSERT_TRUE(solution_place::Load().has_value());
  // The place is saved by the switch of the view itself, with no step of its own, so a reload at
  // this point finds it.
  EXPECT_EQ(solution_place::Load()->view, solution_place::View::kShort);

  // The scene again (Continue, or a reload): the Short view with its cube.
  d.LoadScene(solution_test::kScene);
  d.StepFrame();
  d.StepFrame();
  EXPECT_TRUE(d.IsShown("ShortView"));
  EXPECT_FALSE(d.IsShown("StepsView"));
  EXPECT_NE(d.Object("btn_ViewShort").role().find("selected"), std::string::npos);
  EXPECT_TRUE(player().cube.root->activeInHierarchy());
  // Both players have a cube in the same world, so opening the Short view directly must also hide
  // the cube of the steps.
  EXPECT_FALSE(steps().player->cube.root->activeInHierarchy());
  EXPECT_EQ(view().state(), State::kSolution);
  EXPECT_EQ(Shown(), Letters(s.cube));

  d.Press("btn_ViewSteps");
  // The saved place follows the switch back as well, so the next start would open the steps.
  EXPECT_EQ(solution_place::Load()->view, solution_place::View::kSteps);
}

}  // namespace
