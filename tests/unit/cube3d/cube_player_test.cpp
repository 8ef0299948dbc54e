// The 3D player on its own: tracks from notation, layer turns that end where
// the grid's turns put the colours, scrubbing, pause, speed and replay
// without a lost or repeated move, reduced motion, poses and looking around,
// and the controls.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cube/turns.h"
#include "player_fixture.h"

namespace {

using player_test::Letters;
using player_test::PlayerScene;
using player_test::Seen;

// ---- Tracks ----

TEST(TrackOfNotation, ReadsQuarterAndHalfTurnsAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<player::TrackMove> moves;
  };
  const Case cases[] = {
      {"", true, {}},
      {"  ", true, {}},
      {"R", true, {{{RIGHT, 1}, "R"}}},
      {"U' F2  D2'\tL",
       true,
       {{{TOP, -1}, "U\u2032"}, {{FRONT, 2}, "F2"}, {{BOTTOM, 2}, "D2"}, {{LEFT, 1}, "L"}}},
      {"B B'", true, {{{BACK, 1}, "B"}, {{BACK, -1}, "B\u2032"}}},
      {"r", false, {}},
      {"R3", false, {}},
      {"R''", false, {}},
      {"X", false, {}},
      {"R U x", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto track = player::TrackOfNotation(SolvedGrid(), {}, c.text);
    ASSERT_EQ(track.has_value(), c.ok);
    if (track) {
      EXPECT_EQ(track->moves, c.moves);
    }
  }
}

TEST(TrackMoves, HalfTurnsAndCounterTurnsAreTheGridTurns) {
  for (int face = 0; face < 6; ++face) {
    Grid twice = SolvedGrid();
    Grid half = SolvedGrid();
    Grid back = SolvedGrid();
    Grid counter = SolvedGrid();
    // Mark every cell so that a wrong permutation shows.
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 9; ++i) twice[f][i] = half[f][i] = back[f][i] = counter[f][i] = f * 9 + i;
    turns::Turn(twice, face, false);
    turns::Turn(twice, face, false);
    turns::Turn(half, notation::Move{face, 2});
    EXPECT_EQ(half, twice) << face;
    turns::Turn(counter, face, true);
    turns::Turn(back, notation::Move{face, -1});
    EXPECT_EQ(back, counter) << face;
  }
}

// ---- Turns ----

// Every face turn, every way, from a marked cube: the layer at its full
// angle puts each colour where the grid's turn does, and when the turn ends
// the pieces are back in place with the grid after the move painted on.
TEST_F(PlayerScene, ALayerTurnedToItsFullAngleShowsTheGridAfterTheMove) {
  Grid scrambled = SolvedGrid();
  for (const char* m : {"R", "U", "F'", "D", "D", "L", "B'"}) turns::TurnToken(scrambled, m);
  for (int face = 0; face < 6; ++face)
    for (int quarters : {1, 2, 3}) {
      player::Track track;
      track.start = scrambled;
      track.moves = {{notation::MoveOf(face, quarters), "x"}};
      player().Load(track);
      d.StepFrame();
      ASSERT_EQ(Shown(), Letters(scrambled));
      Grid after = scrambled;
      turns::Turn(after, track.moves[0]);
      SCOPED_TRACE(std::string(1, notation::kFaceLetters[face]) + std::to_string(quarters));
      // Just before the end the pieces are still turned; the painted grid is
      // the one before the move, placed where the turn takes it.
      player().MoveForward();
      int frames = 0;
      while (player().turning() && std::abs(player().layerAngle()) <
                                       std::abs(quarters == 3 ? 90.0f : 90.0f * quarters) - 0.5f) {
        d.StepFrame(0.002f);
        ASSERT_LT(++frames, 2000);
      }
      ASSERT_TRUE(player().turning());
      EXPECT_EQ(player().painted(), scrambled);
      // Snap the nearly full angle to whole places: the read-back allows a
      // small offset only.
      EXPECT_EQ(Shown(), Letters(after));
      PlayOut();
      EXPECT_EQ(player().played(), 1);
      EXPECT_EQ(player().layerAngle(), 0.0f);
      EXPECT_EQ(Shown(), Letters(after));
      EXPECT_EQ(player().grid(), after);
    }
}

TEST_F(PlayerScene, PlaysEveryMoveOnceAndStopsWithTheCheck) {
  const player::Track track = Notation("R U R' U' F2 D' L2 B");
  player().Load(track);
  d.StepFrame();
  EXPECT_EQ(d.TextOf("txt_PlayerMove"), "<PlayerMoveLabel>");  // the fake pack has no patterns
  EXPECT_EQ(d.TextOf("txt_PlayerStatus"), "");
  EXPECT_FALSE(d.Interactable("btn_MoveBack"));
  EXPECT_TRUE(d.Interactable("btn_MoveForward"));
  d.Press("btn_PlayPause");
  EXPECT_TRUE(player().playing());
  EXPECT_EQ(d.SpriteOf("img_PlayPause"), player().pauseIcon);
  std::vector<int> seen = {0};
  for (int frame = 0; frame < 60 * 20 && player().busy(); ++frame) {
    d.StepFrame();
    if (player().played() != seen.back()) seen.push_back(player().played());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_FALSE(player().playing());
  EXPECT_TRUE(player().finished());
  Grid after = track.start;
  for (const auto& m : track.moves) turns::Turn(after, m);
  EXPECT_EQ(Shown(), Letters(after));
  EXPECT_EQ(d.TextOf("txt_PlayerStatus"), "<PlayerCheck>");
  EXPECT_EQ(d.SpriteOf("img_PlayPause"), player().playIcon);
  EXPECT_FALSE(d.Interactable("btn_MoveForward"));
  EXPECT_EQ(d.SliderValue("Scrubber"), 8.0f);
}

TEST_F(PlayerScene, AQuarterTurnTakesItsTimeAtEachSpeed) {
  struct Case {
    int presses;  // of the speed button, from 1x
    float speed;
    const char* icon;
  };
  for (const Case& c :
       {Case{0, 1.0f, "1\u00D7"}, Case{1, 2.0f, "2\u00D7"}, Case{2, 0.5f, "0.5\u00D7"}}) {
    SCOPED_TRACE(c.icon);
    player().Load(Notation("R"));
    player().SetSpeed(1.0f);
    for (int k = 0; k < c.presses; ++k) d.Press("btn_Speed");
    d.StepFrame();
    EXPECT_EQ(player().speed(), c.speed);
    EXPECT_EQ(d.TextOf("txt_SpeedIcon"), c.icon);
    d.Press("btn_MoveForward");
    int frames = 0;
    while (player().turning()) {
      d.StepFrame(0.01f);
      ++frames;
    }
    EXPECT_NEAR(frames * 0.01f, CubePlayer::kQuarterSeconds / c.speed, 0.03f);
  }
}

// ---- Scrubbing ----

TEST_F(PlayerScene, ScrubbingToMoveKShowsTheCubeAfterKMovesFromEitherDirection) {
  const player::Track track = Notation("R U2 F' L D B2 R' U");
  std::vector<Grid> after(1, track.start);
  for (const auto& m : track.moves) {
    after.push_back(after.back());
    turns::Turn(after.back(), m);
  }
  player().Load(track);
  d.StepFrame();
  // Forward, backward, and jumps across, also mid-turn and while playing.
  const int targets[] = {3, 8, 0, 5, 2, 7, 7, 1, 6, 4};
  int at = 0;
  for (size_t i = 0; i < std::size(targets); ++i) {
    const int k = targets[i];
    SCOPED_TRACE(std::to_string(at) + " -> " + std::to_string(k));
    if (i % 3 == 1) {
      d.Press("btn_PlayPause");
      d.StepFrames(10);  // mid-turn
    }
    ASSERT_TRUE(d.Slide("Scrubber", static_cast<float>(k)));
    d.StepFrame();
    EXPECT_EQ(player().played(), k);
    EXPECT_FALSE(player().busy());
    EXPECT_EQ(Shown(), Letters(after[static_cast<size_t>(k)]));
    EXPECT_EQ(d.SliderValue("Scrubber"), static_cast<float>(k));
    at = k;
  }
  // Out of range values land on the ends.
  ASSERT_TRUE(d.Slide("Scrubber", 40.0f));
  EXPECT_EQ(player().played(), 8);
  ASSERT_TRUE(d.Slide("Scrubber", -3.0f));
  EXPECT_EQ(player().played(), 0);
}

// ---- Pause, speed, replay ----

// Random presses of every control at random moments: the moves completed go
// one at a time, each the next or the previous one, and whenever the player
// rests the cube shown is the grid after the moves played.
TEST_F(PlayerScene, PausesSpeedsStepsAndReplaysNeverLoseOrRepeatAMove) {
  const player::Track track = Notation("R U R' U' F2 D' L2 B R2 D F' U2");
  std::vector<Grid> after(1, track.start);
  for (const auto& m : track.moves) {
    after.push_back(after.back());
    turns::Turn(after.back(), m);
  }
  std::mt19937 random(7);
  const char* buttons[] = {"btn_PlayPause", "btn_MoveBack", "btn_MoveForward", "btn_Replay",
                           "btn_Speed"};
  for (int run = 0; run < 20; ++run) {
    player().Load(track);
    d.StepFrame();
    int last = 0;
    int replays = 0;
    for (int frame = 0; frame < 3000; ++frame) {
      if (random() % 12 == 0) {
        const char* b = buttons[random() % std::size(buttons)];
        if (d.PressButton(b) && std::string(b) == "btn_Replay") {
          ++replays;
          last = 0;
          EXPECT_EQ(player().played(), 0);
        }
      }
      d.StepFrame(random() % 4 == 0 ? 0.05f : 1.0f / 60.0f);
      const int now = player().played();
      ASSERT_LE(std::abs(now - last), 1) << "run " << run << " frame " << frame;
      last = now;
      if (!player().turning()) {
        ASSERT_EQ(Shown(), Letters(after[static_cast<size_t>(now)]))
            << "run " << run << " frame " << frame;
      }
    }
    // Then played out: every move in order to the end.
    if (!player().finished()) {
      if (!player().playing()) d.Press("btn_PlayPause");
      std::vector<int> order = {player().played()};
      for (int frame = 0; frame < 60 * 30 && player().busy(); ++frame) {
        d.StepFrame();
        if (order.back() != player().played()) order.push_back(player().played());
      }
      for (size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 1] + 1);
    }
    EXPECT_EQ(player().played(), 12);
    EXPECT_EQ(Shown(), Letters(after.back()));
    static_cast<void>(replays);
  }
}

TEST_F(PlayerScene, HalfWayThroughATurnTheCubeReadsAsNoCube) {
  player().Load(Notation("R"));
  d.StepFrame();
  d.Press("btn_MoveForward");
  while (std::abs(player().layerAngle()) < 40.0f) d.StepFrame();
  EXPECT_EQ(Shown(), std::nullopt);
  PlayOut();
  EXPECT_NE(Shown(), std::nullopt);
}

TEST_F(PlayerScene, PauseHoldsATurnMidWayAndPlayGoesOnFromThere) {
  player().Load(Notation("R U"));
  d.StepFrame();
  d.Press("btn_PlayPause");
  d.StepFrames(8);
  ASSERT_TRUE(player().turning());
  d.Press("btn_PlayPause");
  EXPECT_FALSE(player().playing());
  const float angle = player().layerAngle();
  d.StepFrames(30);
  EXPECT_EQ(player().layerAngle(), angle);
  EXPECT_EQ(player().played(), 0);
  d.Press("btn_PlayPause");
  PlayOut();
  EXPECT_EQ(player().played(), 2);
}

TEST_F(PlayerScene, StepsBackAndForwardOneMoveAtATimeAndReverseATurnUnderWay) {
  const player::Track track = Notation("F R2 U'");
  player().Load(track);
  d.StepFrame();
  d.Press("btn_MoveForward");
  PlayOut();
  EXPECT_EQ(player().played(), 1);
  d.Press("btn_MoveForward");
  d.StepFrames(5);
  // Back while R2 turns: it turns back, and nothing is completed.
  d.Press("btn_MoveBack");
  PlayOut();
  EXPECT_EQ(player().played(), 1);
  d.Press("btn_MoveBack");
  PlayOut();
  EXPECT_EQ(player().played(), 0);
  EXPECT_EQ(Shown(), Letters(track.start));
  EXPECT_FALSE(d.Interactable("btn_MoveBack"));
  // Forward twice quickly: the first turn is finished at once, the second plays.
  d.Press("btn_MoveForward");
  d.StepFrames(3);
  d.Press("btn_MoveForward");
  EXPECT_EQ(player().played(), 1);
  PlayOut();
  EXPECT_EQ(player().played(), 2);
}

TEST_F(PlayerScene, SpaceAndTheArrowKeysPlayAndStep) {
  player().Load(Notation("R U F"));
  d.StepFrame();
  d.PressKey(engine::Key::RightArrow);
  d.StepFrame();
  PlayOut();
  EXPECT_EQ(player().played(), 1);
  d.PressKey(engine::Key::LeftArrow);
  d.StepFrame();
  PlayOut();
  EXPECT_EQ(player().played(), 0);
  d.PressKey(engine::Key::Space);
  d.StepFrame();
  EXPECT_TRUE(player().playing());
  d.PressKey(engine::Key::Space);
  d.StepFrame();
  EXPECT_FALSE(player().playing());
}

TEST_F(PlayerScene, ReplayAndPlayAtTheEndStartFromTheFirstMove) {
  player().Load(Notation("R U"));
  d.StepFrame();
  player().Seek(2);
  EXPECT_TRUE(player().finished());
  d.Press("btn_PlayPause");
  EXPECT_EQ(player().played(), 0);
  EXPECT_TRUE(player().playing());
  PlayOut();
  EXPECT_EQ(player().played(), 2);
  d.Press("btn_Replay");
  EXPECT_EQ(player().played(), 0);
  EXPECT_TRUE(player().playing());
  PlayOut();
  EXPECT_EQ(player().played(), 2);
}

TEST_F(PlayerScene, WhileHeldPlayingWaitsAndATurnUnderWayEnds) {
  bool held = false;
  player().hold = [&held] { return held; };
  player().Load(Notation("R U F"), {false, true});
  d.StepFrames(5);
  ASSERT_TRUE(player().turning());
  held = true;
  PlayOut(3.0f);
  EXPECT_EQ(player().played(), 1);
  EXPECT_FALSE(player().turning());
  held = false;
  PlayOut();
  EXPECT_EQ(player().played(), 3);
}

TEST_F(PlayerScene, ArrivingAtTheEndTellsOnceByEveryWay) {
  int finished = 0;
  player().onFinished = [&finished] { ++finished; };
  player().Load(Notation("R U"), {false, true});
  PlayOut();
  EXPECT_EQ(finished, 1);
  player().Seek(2);  // already there
  EXPECT_EQ(finished, 1);
  player().Seek(0);
  player().Seek(2);
  EXPECT_EQ(finished, 2);
  player().Seek(1);
  d.Press("btn_MoveForward");
  PlayOut();
  EXPECT_EQ(finished, 3);
  player().Load(Notation(""));
  EXPECT_EQ(finished, 4);
}

// ---- Reduced motion ----

TEST_F(PlayerScene, WithReducedMotionMovesJumpButKeepTheirPace) {
  d.SetReducedMotion(true);
  const player::Track track = Notation("R U R'");
  player().Load(track, {false, true});
  std::vector<float> arrivals;
  int last = 0;
  for (int frame = 0; frame < 600 && player().busy(); ++frame) {
    d.StepFrame();
    EXPECT_EQ(player().layerAngle(), 0.0f);
    if (player().played() != last) {
      last = player().played();
      arrivals.push_back(engine::Time().time);
    }
  }
  ASSERT_EQ(arrivals.size(), 3u);
  EXPECT_NEAR(arrivals[1] - arrivals[0], CubePlayer::kQuarterSeconds + CubePlayer::kGapSeconds,
              0.05f);
  Grid end = track.start;
  for (const auto& m : track.moves) turns::Turn(end, m);
  EXPECT_EQ(Shown(), Letters(end));
  // A step jumps at once.
  d.Press("btn_MoveBack");
  EXPECT_EQ(player().played(), 2);
  EXPECT_FALSE(player().turning());
}

// ---- Poses ----

TEST_F(PlayerScene, ATrackHeldAnotherWayTurnsTheWholeCubeFirst) {
  const Grid start = Notation("").start;
  player().Load(Notation("R"));
  d.StepFrame();
  for (const std::string side : {"Right", "Back", "Left", "Front"}) {
    SCOPED_TRACE(side);
    const int face = notation::FaceOfName(side);
    player::Track track = Notation("U");
    track.pose = {start[TOP][4], start[face][4]};
    player().Load(track, {true, true});
    d.StepFrame();
    EXPECT_TRUE(player().poseTurning());
    EXPECT_NE(d.TextOf("txt_PlayerStatus"), "");
    EXPECT_EQ(player().played(), 0);
    while (player().poseTurning()) d.StepFrame();
    EXPECT_EQ(Shown(), Seen(start, side));
    PlayOut();
    EXPECT_EQ(player().played(), 1);
    Grid after = start;
    turns::TurnToken(after, "U");
    EXPECT_EQ(Shown(), Seen(after, side));
    EXPECT_EQ(d.TextOf("txt_PlayerStatus"), "<PlayerCheck>");
  }
}

TEST_F(PlayerScene, DraggingOnTheViewLooksAroundAndSpringsBack) {
  player().Load(Notation("R"));
  d.StepFrame();
  const engine::Quat held = player().cube.root->rotation();
  d.Swipe({195, 400}, {320, 520}, 4);
  EXPECT_GT(engine::QuatAngle(player().cube.root->rotation(), held), 20.0f);
  d.StepSeconds(1.5f);
  EXPECT_FALSE(player().lookingAround());
  EXPECT_LT(engine::QuatAngle(player().cube.root->rotation(), held), 0.01f);
  // A drag that starts off the view (on the controls below it) turns nothing.
  d.Swipe({195, -40}, {320, 120}, 4);
  EXPECT_LT(engine::QuatAngle(player().cube.root->rotation(), held), 0.01f);
}

// ---- The direction cue and the highlight ----

TEST_F(PlayerScene, WhileALayerTurnsItIsLitTheRestDimmedAndAnArrowShowsTheWay) {
  player().Load(Notation("U L'"));
  d.StepFrame();
  d.Press("btn_MoveForward");
  d.StepFrames(3);
  ASSERT_TRUE(player().turning());
  const auto& m = player().cube;
  EXPECT_EQ(m.stickers[FRONT][0]->GetComponent<engine::MeshRenderer>()->material().color,
            engine::kWhite);
  EXPECT_LT(m.stickers[FRONT][4]->GetComponent<engine::MeshRenderer>()->material().color.r, 0.9f);
  engine::GameObject& arrow = d.Object("TurnArrow");
  EXPECT_TRUE(arrow.activeInHierarchy());
  // U seen from the front: the top row of the front goes to the left.
  const engine::Vec3 way = arrow.rotation() * engine::kRight;
  EXPECT_LT(way.x, -0.9f);
  EXPECT_GT(arrow.position().y, 0.5f);
  EXPECT_LT(arrow.position().z, -1.5f);
  PlayOut();
  EXPECT_FALSE(arrow.activeInHierarchy());
  EXPECT_EQ(m.stickers[FRONT][4]->GetComponent<engine::MeshRenderer>()->material().color,
            engine::kWhite);
  // L' seen from the front: the left column goes up.
  d.Press("btn_MoveForward");
  d.StepFrames(3);
  EXPECT_GT((arrow.rotation() * engine::kRight).y, 0.9f);
  EXPECT_LT(arrow.position().x, -0.5f);
}

}  // namespace
