/*
 * Turns touches into swipe callbacks. Each Check method returns a routine that polls the current
 * touches once per call: a beginning touch arms the gesture, resting too long disarms it, and the
 * end of the touch decides. The routines hold a pointer to this object and share its fields, so it
 * must outlive them.
 */
#include "capture/touch_gesture.h"

#include <cmath>
#include <utility>

using engine::TouchPhase;

// Only the address is kept: the settings must outlive the gesture, and a later change to them
// counts from the next check.
TouchGesture::TouchGesture(const GestureSettings& gestureSettings) : settings(&gestureSettings) {}

engine::Routine TouchGesture::CheckHorizontalSwipes(Callback onLeftSwipe, Callback onRightSwipe) {
  return [this, left = std::move(onLeftSwipe), right = std::move(onRightSwipe)] {
    Poll(false, left, right);
    return true;
  };
}

engine::Routine TouchGesture::CheckVerticalSwipes(Callback onDownSwipe, Callback onUpSwipe) {
  return [this, down = std::move(onDownSwipe), up = std::move(onUpSwipe)] {
    Poll(true, down, up);
    return true;
  };
}

void TouchGesture::Poll(bool vertical, const Callback& onNegative, const Callback& onPositive) {
  for (const engine::Touch& touch : engine::Input().touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        couldBeSwipe = true;
        startPos = touch.position;
        swipeStartTime = engine::Time().time;
        stationaryForFrames = 0;
        break;
      case TouchPhase::Stationary:
        if (isContinouslyStationary(kMaxStationaryFrames)) couldBeSwipe = false;
        break;
      case TouchPhase::Ended:
        if (vertical ? isASwipeVertical(touch) : isASwipe(touch)) {
          // Disarmed before the callback runs, so one touch fires at most once until another
          // begins.
          couldBeSwipe = false;
          // No movement at all counts as the positive direction.
          float along = vertical ? touch.position.y - startPos.y : touch.position.x - startPos.x;
          // A vertical move from y 300 to 100 gives -200, which picks the down callback.
          const Callback& fire = along >= 0.0f ? onPositive : onNegative;
          if (fire) fire();
        }
        break;
      case TouchPhase::Moved:
      case TouchPhase::Canceled:
        break;
    }
    // Set after the switch, so that isContinouslyStationary still sees the phase handled before
    // this one.
    lastPhase = touch.phase;
  }
}

bool TouchGesture::isContinouslyStationary(int frames) {
  if (lastPhase == TouchPhase::Stationary)
    ++stationaryForFrames;
  else
    stationaryForFrames = 1;
  // With frames at 3, the fourth stationary phase in a row gives true; any other phase between
  // them restarts the count at 1.
  return stationaryForFrames > frames;
}

bool TouchGesture::ArmedAndInTime() const {
  return couldBeSwipe && engine::Time().time - swipeStartTime < settings->maxSwipeTime;
}

bool TouchGesture::isASwipe(const engine::Touch& touch) const {
  return ArmedAndInTime() && std::fabs(touch.position.x - startPos.x) > settings->minSwipeDist;
}

bool TouchGesture::isASwipeVertical(const engine::Touch& touch) const {
  return ArmedAndInTime() && std::fabs(touch.position.y - startPos.y) > settings->minSwipeDist;
}
