// Swipe detector: turns the engine's touches into left/right/up/down swipes.
//
// A touch is a swipe when it ends more than minSwipeDist from where it began
// along a routine's axis, less than maxSwipeTime after it began. Where it
// went and rested on the way does not count, with one exception: a finger
// seen resting longer than kMaxRestSeconds before it starts to move (it
// stays within kRestSlop of minSwipeDist of where it went down) is held,
// not swiped, and makes no swipe. Everything is measured in the engine's
// time, so a swipe is judged alike at any frame rate; the rest is the time
// between the frame the finger went down and the last frame that saw it
// still there, so one slow frame is no rest.
//
// While an armed touch moves, Dragging() tells which swipe it would make if
// it ended now and how far along it is, so that the owner can show it
// coming (the capture screen turns its cube part of the way).
//
// One detector's state is shared by all of its polling routines and by every
// touch they see: the first routine that accepts an ending touch disarms the
// detector for the others, and a new finger's Began takes over the start.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine.h"

class TouchGesture {
 public:
  // Swipe thresholds. The owner keeps the record; the detector reads it on
  // every test, so later changes by the owner take effect.
  struct GestureSettings {
    float minSwipeDist = 100.0f;  // screen pixels, along the routine's axis
    float maxSwipeTime = 10.0f;   // seconds from touch begin to touch end
  };

  // Longest rest before moving that still starts a swipe.
  static constexpr float kMaxRestSeconds = 0.3f;
  // A finger closer than this share of minSwipeDist to where it went down,
  // on both axes, has not moved yet.
  static constexpr float kRestSlop = 0.1f;

  using Callback = std::function<void()>;

  enum class Swipe { Left, Right, Down, Up };

  // Keeps a reference to `gestureSettings`, which must outlive the detector.
  explicit TouchGesture(const GestureSettings& gestureSettings);
  TouchGesture(GestureSettings&&) = delete;

  // Polling routines for the owner to run once per frame (StartRoutine).
  // They never end; each holds a pointer to this detector, so the detector
  // must outlive them (a member of the component that runs them does).
  // The routine made first is the one that takes a touch long enough on
  // both axes.
  engine::Routine CheckHorizontalSwipes(Callback onLeftSwipe, Callback onRightSwipe);
  engine::Routine CheckVerticalSwipes(Callback onDownSwipe, Callback onUpSwipe);

  // Whether an ending touch is a swipe along x (isASwipe) or y
  // (isASwipeVertical): armed, begun less than maxSwipeTime ago and ended
  // more than minSwipeDist from where it began along that axis.
  bool isASwipe(const engine::Touch& touch) const;
  bool isASwipeVertical(const engine::Touch& touch) const;

  // The swipe the touch down now would make if it ended where it is, and
  // how far it has gone along that swipe's axis as a share of minSwipeDist
  // (more than 1: it swipes). Nothing while no armed touch has moved.
  struct Drag {
    Swipe swipe = Swipe::Right;
    float share = 0.0f;
  };
  std::optional<Drag> Dragging() const;

 private:
  // One frame of a polling routine along x (vertical false) or y.
  void Poll(bool vertical, const Callback& onNegative, const Callback& onPositive);
  // Notes where an armed touch is now; a first move after a long rest
  // disarms it.
  void Follow(const engine::Touch& touch);
  bool ArmedAndInTime() const;
  float Along(bool vertical, engine::Vec2 position) const;

  const GestureSettings* settings;
  float swipeStartTime = 0.0f;
  bool couldBeSwipe = false;
  engine::Vec2 startPos{0.0f, 0.0f};
  // The armed touch is down, has moved off where it began, and is now here.
  bool down_ = false;
  bool moved_ = false;
  float restedUntil_ = 0.0f;  // the last time the touch was seen not moved yet
  engine::Vec2 at_{0.0f, 0.0f};
  // The axes of the routines, in the order they were made (true: vertical).
  std::vector<bool> axes_;
};
