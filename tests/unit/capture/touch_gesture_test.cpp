// Swipe detection driven through the engine's touches and time.
#include "capture/touch_gesture.h"

#include <gtest/gtest.h>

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
  auto slowSwipe = [&](int movedFrames) {
    std::vector<Observation> frames{{TouchPhase::Began, {100.0f, 400.0f}}};
    for (int i = 0; i < movedFrames; ++i)
      frames.push_back({TouchPhase::Moved, {100.0f + static_cast<float>(i), 400.0f}});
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

TEST_F(TouchGestureTest, RestingFramesDisarmTheSharedDetector) {
  const Vec2 from{100.0f, 400.0f};
  const Vec2 to{400.0f, 400.0f};
  struct Case {
    SwipeOwner::Routines routines;
    int rests;
    bool fires;
  };
  // Two routines count every resting frame twice: the counter passes 6 in
  // the fourth frame. One routine alone is disarmed in the seventh.
  const std::vector<Case> cases{
      {SwipeOwner::Routines::Both, 3, true},
      {SwipeOwner::Routines::Both, 4, false},
      {SwipeOwner::Routines::Horizontal, 6, true},
      {SwipeOwner::Routines::Horizontal, 7, false},
  };
  for (const Case& c : cases) {
    engine::HeadlessDriver fresh;
    auto* owner = fresh.world().CreateObject("Owner")->AddComponent<SwipeOwner>(c.routines);
    fresh.StepFrame();
    fresh.Touch(0, TouchPhase::Began, from);
    fresh.StepFrame();
    for (int i = 0; i < c.rests; ++i) {
      fresh.Touch(0, TouchPhase::Stationary, from);
      fresh.StepFrame();
    }
    fresh.Touch(0, TouchPhase::Moved, {250.0f, 400.0f});
    fresh.StepFrame();
    fresh.Touch(0, TouchPhase::Ended, to);
    fresh.StepFrame();
    EXPECT_EQ(owner->events, c.fires ? "R" : "") << c.rests << " resting frames";
  }
}

TEST_F(TouchGestureTest, MovementBetweenRestsStartsANewRun) {
  SwipeOwner& owner = Make();
  const Vec2 p{100.0f, 400.0f};
  Play({{TouchPhase::Began, p},
        {TouchPhase::Stationary, p},
        {TouchPhase::Stationary, p},
        {TouchPhase::Stationary, p},
        {TouchPhase::Moved, {120.0f, 400.0f}},
        {TouchPhase::Stationary, {120.0f, 400.0f}},
        {TouchPhase::Stationary, {120.0f, 400.0f}},
        {TouchPhase::Stationary, {120.0f, 400.0f}},
        {TouchPhase::Ended, {400.0f, 400.0f}}});
  EXPECT_EQ(owner.events, "R");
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
