// Swipe detection driven through the engine's touches and time.
#include "capture/touch_gesture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_driver.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

// Owns one detector and runs the horizontal routine, the vertical one, or
// both (horizontal first, as the capture screen does). Records "L", "R",
// "D", "U".
class SwipeOwner : public engine::Component {
 public:
  enum class Routines { Horizontal, Vertical, Both };
  explicit SwipeOwner(Routines routines) : routines_(routines) {}

  void Start() override {
    if (routines_ != Routines::Vertical)
      StartRoutine(
          detector.CheckHorizontalSwipes([this] { events += "L"; }, [this] { events += "R"; }));
    if (routines_ != Routines::Horizontal)
      StartRoutine(
          detector.CheckVerticalSwipes([this] { events += "D"; }, [this] { events += "U"; }));
  }

  TouchGesture::GestureSettings settings;
  TouchGesture detector{settings};
  std::string events;

 private:
  Routines routines_;
};

struct Observation {
  TouchPhase phase;
  Vec2 position;
  int finger = 0;
};

class TouchGestureTest : public ::testing::Test {
 protected:
  SwipeOwner& Make(SwipeOwner::Routines routines = SwipeOwner::Routines::Both) {
    owner_ = d.world().CreateObject("Owner")->AddComponent<SwipeOwner>(routines);
    d.StepFrame();  // Start: the routines begin
    return *owner_;
  }
  // One observation per frame.
  void Play(const std::vector<Observation>& frames) {
    for (const Observation& o : frames) {
      d.Touch(o.finger, o.phase, o.position);
      d.StepFrame();
    }
  }
  // Began at `from`, `rests` resting frames there, one Moved frame, Ended at `to`.
  void Gesture(Vec2 from, Vec2 to, int rests = 0) {
    std::vector<Observation> frames{{TouchPhase::Began, from}};
    for (int i = 0; i < rests; ++i) frames.push_back({TouchPhase::Stationary, from});
    frames.push_back({TouchPhase::Moved, (from + to) * 0.5f});
    frames.push_back({TouchPhase::Ended, to});
    Play(frames);
  }

  engine::HeadlessDriver d;
  SwipeOwner* owner_ = nullptr;
};

TEST_F(TouchGestureTest, DistanceMustExceedTheThresholdAlongTheRoutinesAxis) {
  const Vec2 start{200.0f, 400.0f};
  struct Case {
    Vec2 offset;
    std::string expected;
  };
  const std::vector<Case> cases{
      {{100.0f, 0.0f}, ""},
      {{100.5f, 0.0f}, "R"},
      {{-100.0f, 0.0f}, ""},
      {{-100.5f, 0.0f}, "L"},
      {{0.0f, 100.0f}, ""},
      {{0.0f, 100.5f}, "U"},
      {{0.0f, -100.5f}, "D"},
      {{60.0f, -60.0f}, ""},
      // Long enough on both axes: the routine that sees the end first wins.
      {{150.0f, 150.0f}, "R"},
      {{-150.0f, -150.0f}, "L"},
  };
  SwipeOwner& owner = Make();
  for (const Case& c : cases) {
    owner.events.clear();
    Gesture(start, start + c.offset);
    EXPECT_EQ(owner.events, c.expected) << "offset " << c.offset.x << "," << c.offset.y;
  }
}

TEST_F(TouchGestureTest, DiagonalOnTheVerticalRoutineAloneFiresVertically) {
  SwipeOwner& owner = Make(SwipeOwner::Routines::Vertical);
  Gesture({200.0f, 400.0f}, {350.0f, 550.0f});
  EXPECT_EQ(owner.events, "U");
}

TEST_F(TouchGestureTest, OnlyTheEndPointCounts) {
  SwipeOwner& owner = Make();
  // Far to the left, then back past the start to the right.
  Play({{TouchPhase::Began, {500.0f, 400.0f}},
        {TouchPhase::Moved, {200.0f, 400.0f}},
        {TouchPhase::Ended, {620.0f, 400.0f}}});
  EXPECT_EQ(owner.events, "R");
  // Far to the left, then back near the start: nothing.
  owner.events.clear();
  Play({{TouchPhase::Began, {500.0f, 400.0f}},
        {TouchPhase::Moved, {200.0f, 400.0f}},
        {TouchPhase::Ended, {550.0f, 400.0f}}});
  EXPECT_EQ(owner.events, "");
}

TEST_F(TouchGestureTest, TouchMustEndWithinMaxSwipeTime) {
  // Quarter-second frames keep the engine's time exact.
  d.SetFrameSeconds(0.25f);
  SwipeOwner& owner = Make();
  // The finger moves off at once and then creeps on.
  auto slowSwipe = [&](int movedFrames) {
    std::vector<Observation> frames{{TouchPhase::Began, {100.0f, 400.0f}}};
    for (int i = 0; i < movedFrames; ++i)
      frames.push_back({TouchPhase::Moved, {130.0f + static_cast<float>(i), 400.0f}});
    frames.push_back({TouchPhase::Ended, {400.0f, 400.0f}});
    Play(frames);
  };
  slowSwipe(38);  // ends 9.75 s after it began
  EXPECT_EQ(owner.events, "R");
  owner.events.clear();
  slowSwipe(39);  // exactly 10 s
  EXPECT_EQ(owner.events, "");
  slowSwipe(60);  // 15.25 s
  EXPECT_EQ(owner.events, "");
}

// A left swipe of 300 px at `fps` frames a second: down, `restMs` resting at
// `restAt` (0 where it went down, 1 half way), the rest of the way in 80 ms,
// up. Each phase is observed in whole frames, as the engine sees them.
struct TimedSwipe {
  int fps = 60;
  int restMs = 0;
  int restAt = 0;
};

std::string PlayTimed(const TimedSwipe& s) {
  engine::HeadlessDriver d;
  d.SetFrameSeconds(1.0f / static_cast<float>(s.fps));
  auto* owner =
      d.world().CreateObject("Owner")->AddComponent<SwipeOwner>(SwipeOwner::Routines::Both);
  d.StepFrame();
  const auto frames = [&](int ms) { return std::max(1, ms * s.fps / 1000); };
  const Vec2 from{400.0f, 400.0f};
  const Vec2 middle{250.0f, 400.0f};
  const Vec2 to{100.0f, 400.0f};
  const auto rest = [&](Vec2 at) {
    for (int k = s.restMs * s.fps / 1000; k > 0; --k) {
      d.Touch(0, TouchPhase::Stationary, at);
      d.StepFrame();
    }
  };
  const auto move = [&](Vec2 a, Vec2 b, int ms) {
    const int n = frames(ms);
    for (int k = 1; k <= n; ++k) {
      d.Touch(0, TouchPhase::Moved, a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
      d.StepFrame();
    }
  };
  d.Touch(0, TouchPhase::Began, from);
  d.StepFrame();
  if (s.restAt == 0) rest(from);
  move(from, middle, 40);
  if (s.restAt == 1) rest(middle);
  move(middle, to, 40);
  d.Touch(0, TouchPhase::Ended, to);
  d.StepFrame();
  return owner->events;
}

TEST(TouchGestureTime, RestsOnTheWayDoNotLoseTheSwipeAtAnyFrameRate) {
  for (int fps : {30, 60, 120})
    for (int restAt : {0, 1})
      for (int restMs : {0, 40, 80, 120, 150, 200, 250}) {
        const TimedSwipe s{fps, restMs, restAt};
        EXPECT_EQ(PlayTimed(s), "L") << fps << " fps, " << restMs << " ms resting "
                                     << (restAt == 0 ? "where it went down" : "half way");
      }
}

TEST(TouchGestureTime, AFingerHeldStillBeforeMovingIsNoSwipe) {
  // Longer than the rest allowed before moving: held, whatever the frame
  // rate. The same rest half way loses nothing.
  for (int fps : {30, 60, 120})
    for (int restMs : {350, 500, 1500}) {
      EXPECT_EQ(PlayTimed({fps, restMs, 0}), "") << fps << " fps, " << restMs << " ms";
      EXPECT_EQ(PlayTimed({fps, restMs, 1}), "L") << fps << " fps, " << restMs << " ms half way";
    }
}

TEST_F(TouchGestureTest, ASlowFrameBeforeTheFirstMoveIsNoRest) {
  // The page stalls for half a second after the finger goes down; the next
  // frame already sees it far along. Nothing showed it resting: a swipe.
  SwipeOwner& owner = Make();
  d.Touch(0, TouchPhase::Began, {400.0f, 400.0f});
  d.StepFrame();
  d.Touch(0, TouchPhase::Moved, {250.0f, 400.0f});
  d.StepFrame(0.5f);
  d.Touch(0, TouchPhase::Ended, {100.0f, 400.0f});
  d.StepFrame();
  EXPECT_EQ(owner.events, "L");
}

TEST_F(TouchGestureTest, AFingerTremblingInPlaceIsResting) {
  // Moves within a tenth of the swipe distance do not start the swipe: a
  // finger that trembles there for half a second was held.
  d.SetFrameSeconds(0.05f);
  SwipeOwner& owner = Make();
  std::vector<Observation> frames{{TouchPhase::Began, {300.0f, 400.0f}}};
  for (int k = 0; k < 10; ++k)
    frames.push_back({TouchPhase::Moved, {k % 2 ? 309.0f : 291.0f, 404.0f}});
  frames.push_back({TouchPhase::Moved, {450.0f, 400.0f}});
  frames.push_back({TouchPhase::Ended, {600.0f, 400.0f}});
  Play(frames);
  EXPECT_EQ(owner.events, "");
}

TEST_F(TouchGestureTest, DraggingTellsTheSwipeComingAndHowFar) {
  SwipeOwner& owner = Make();
  const auto& detector = owner.detector;
  const Vec2 from{300.0f, 400.0f};
  struct Case {
    Vec2 at;
    TouchGesture::Swipe swipe;
    float share;
  };
  // Past the distance on both axes the first routine (horizontal) takes it;
  // short of it, the axis gone furthest along.
  const std::vector<Case> cases{
      {{250.0f, 400.0f}, TouchGesture::Swipe::Left, 0.5f},
      {{300.0f, 480.0f}, TouchGesture::Swipe::Up, 0.8f},
      {{330.0f, 340.0f}, TouchGesture::Swipe::Down, 0.6f},
      {{420.0f, 200.0f}, TouchGesture::Swipe::Right, 1.2f},
      {{150.0f, 400.0f}, TouchGesture::Swipe::Left, 1.5f},
  };
  d.Touch(0, TouchPhase::Began, from);
  d.StepFrame();
  EXPECT_FALSE(detector.Dragging().has_value()) << "not moved yet";
  for (const Case& c : cases) {
    d.Touch(0, TouchPhase::Moved, c.at);
    d.StepFrame();
    const std::optional<TouchGesture::Drag> drag = detector.Dragging();
    ASSERT_TRUE(drag.has_value()) << c.at.x << "," << c.at.y;
    EXPECT_EQ(drag->swipe, c.swipe) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(drag->share, c.share, 1e-4f) << c.at.x << "," << c.at.y;
  }
  d.Touch(0, TouchPhase::Ended, {150.0f, 400.0f});
  d.StepFrame();
  EXPECT_EQ(owner.events, "L");
  EXPECT_FALSE(detector.Dragging().has_value()) << "the finger is up";

  // A held finger shows nothing coming, nor does a cancelled one.
  d.Touch(0, TouchPhase::Began, from);
  d.StepFrame();
  for (int k = 0; k < 30; ++k) {  // half a second resting
    d.Touch(0, TouchPhase::Stationary, from);
    d.StepFrame();
  }
  d.Touch(0, TouchPhase::Moved, {100.0f, 400.0f});
  d.StepFrame();
  EXPECT_FALSE(detector.Dragging().has_value());
  d.Touch(0, TouchPhase::Began, from);
  d.StepFrame();
  d.Touch(0, TouchPhase::Moved, {200.0f, 400.0f});
  d.StepFrame();
  EXPECT_TRUE(detector.Dragging().has_value());
  d.Touch(0, TouchPhase::Canceled, {200.0f, 400.0f});
  d.StepFrame();
  EXPECT_FALSE(detector.Dragging().has_value());
}

TEST_F(TouchGestureTest, CancelledTouchFiresNothing) {
  SwipeOwner& owner = Make();
  Play({{TouchPhase::Began, {100.0f, 400.0f}},
        {TouchPhase::Moved, {300.0f, 400.0f}},
        {TouchPhase::Canceled, {400.0f, 400.0f}}});
  EXPECT_EQ(owner.events, "");
  // The next touch is judged on its own.
  Gesture({400.0f, 400.0f}, {100.0f, 400.0f});
  EXPECT_EQ(owner.events, "L");
}

TEST_F(TouchGestureTest, ANewFingerTakesOverTheStartPoint) {
  SwipeOwner& owner = Make(SwipeOwner::Routines::Horizontal);
  Play({{TouchPhase::Began, {100.0f, 400.0f}, 0},
        {TouchPhase::Began, {400.0f, 400.0f}, 1},
        // Finger 0 ends 150 px right of its own start but 150 px left of
        // finger 1's, which the detector now measures from.
        {TouchPhase::Ended, {250.0f, 400.0f}, 0}});
  EXPECT_EQ(owner.events, "L");
}

TEST_F(TouchGestureTest, SettingsAreReadFromTheOwnersRecord) {
  SwipeOwner& owner = Make();
  owner.settings.minSwipeDist = 40.0f;
  Gesture({100.0f, 400.0f}, {150.0f, 400.0f});
  EXPECT_EQ(owner.events, "R");
  // With a negative threshold even a tap passes; no movement counts as
  // the positive direction.
  owner.events.clear();
  owner.settings.minSwipeDist = -1.0f;
  Play({{TouchPhase::Began, {100.0f, 400.0f}}, {TouchPhase::Ended, {100.0f, 400.0f}}});
  EXPECT_EQ(owner.events, "R");
}

}  // namespace
