// Swipe detector: turns the engine's touches into left/right/up/down swipes.
//
// One detector's state is shared by all of its polling routines and by every
// touch they see: the first routine that accepts an ending touch disarms the
// detector for the others, and every routine advances the same resting
// counter.
#pragma once

#include <functional>

#include "platform/engine.h"

class TouchGesture {
 public:
  // Swipe thresholds. The owner keeps the record; the detector reads it on
  // every test, so later changes by the owner take effect.
  struct GestureSettings {
    float minSwipeDist = 100.0f;  // screen pixels, along the routine's axis
    float maxSwipeTime = 10.0f;   // seconds from touch begin to touch end
  };

  using Callback = std::function<void()>;

  // Keeps a reference to `gestureSettings`, which must outlive the detector.
  explicit TouchGesture(const GestureSettings& gestureSettings);
  TouchGesture(GestureSettings&&) = delete;

  // Polling routines for the owner to run once per frame (StartRoutine).
  // They never end; each holds a pointer to this detector, so the detector
  // must outlive them (a member of the component that runs them does).
  engine::Routine CheckHorizontalSwipes(Callback onLeftSwipe, Callback onRightSwipe);
  engine::Routine CheckVerticalSwipes(Callback onDownSwipe, Callback onUpSwipe);

  // Advances the resting counter for one resting observation; true once the
  // run of resting observations is longer than `frames`.
  bool isContinouslyStationary(int frames);
  // Whether an ending touch is a swipe along x (isASwipe) or y
  // (isASwipeVertical): armed, begun less than maxSwipeTime ago and ended
  // more than minSwipeDist from where it began along that axis.
  bool isASwipe(const engine::Touch& touch) const;
  bool isASwipeVertical(const engine::Touch& touch) const;

 private:
  // Resting observations in a row after which a touch is no swipe.
  static constexpr int kMaxStationaryFrames = 6;

  // One frame of a polling routine along x (vertical false) or y.
  void Poll(bool vertical, const Callback& onNegative, const Callback& onPositive);
  bool ArmedAndInTime() const;

  const GestureSettings* settings;
  float swipeStartTime = 0.0f;
  bool couldBeSwipe = false;
  engine::Vec2 startPos{0.0f, 0.0f};
  int stationaryForFrames = 0;
  engine::TouchPhase lastPhase = engine::TouchPhase::Began;
};
