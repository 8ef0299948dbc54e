#include "capture/touch_gesture.h"

#include <cmath>
#include <utility>

using engine::TouchPhase;

// Only the address is kept: the settings must outlive the gesture, and a later change to them
// counts from the next check.
TouchGesture::TouchGesture(const GestureSettings& gestureSettings) : settings(&gestureSettings) {}

engine::Routine TouchGesture::CheckHorizontalSwipes(Callback onLeftSwipe, Callback onRightSwipe) {
  axes_.push_back(false);
  return [this, left = std::move(onLeftSwipe), right = std::move(onRightSwipe)] {
    Poll(false, left, right);
    return true;
  };
}

engine::Routine TouchGesture::CheckVerticalSwipes(Callback onDownSwipe, Callback onUpSwipe) {
  axes_.push_back(true);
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
        down_ = true;
        moved_ = false;
        restedUntil_ = swipeStartTime;
        at_ = touch.position;
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Follow(touch);
        break;
      case TouchPhase::Ended:
        Follow(touch);
        down_ = false;
        if (vertical ? isASwipeVertical(touch) : isASwipe(touch)) {
          couldBeSwipe = false;
          // No movement at all counts as the positive direction.
          const Callback& fire = Along(vertical, touch.position) >= 0.0f ? onPositive : onNegative;
          if (fire) fire();
        }
        break;
      case TouchPhase::Canceled:
        down_ = false;
        break;
    }
  }
}

void TouchGesture::Follow(const engine::Touch& touch) {
  if (!couldBeSwipe) return;
  at_ = touch.position;
  if (moved_) return;
  const float slop = kRestSlop * settings->minSwipeDist;
  const engine::Vec2 off = touch.position - startPos;
  if (std::fabs(off.x) <= slop && std::fabs(off.y) <= slop) {
    restedUntil_ = engine::Time().time;  // seen resting in this frame
    return;
  }
  // The first move: after a long rest the finger was held, not swiped. The
  // rest is what the frames saw of it, so a slow frame between the finger
  // going down and moving is no rest.
  if (restedUntil_ - swipeStartTime > kMaxRestSeconds)
    couldBeSwipe = false;
  else
    moved_ = true;
}

float TouchGesture::Along(bool vertical, engine::Vec2 position) const {
  return vertical ? position.y - startPos.y : position.x - startPos.x;
}

bool TouchGesture::ArmedAndInTime() const {
  return couldBeSwipe && engine::Time().time - swipeStartTime < settings->maxSwipeTime;
}

bool TouchGesture::isASwipe(const engine::Touch& touch) const {
  return ArmedAndInTime() && std::fabs(Along(false, touch.position)) > settings->minSwipeDist;
}

bool TouchGesture::isASwipeVertical(const engine::Touch& touch) const {
  return ArmedAndInTime() && std::fabs(Along(true, touch.position)) > settings->minSwipeDist;
}

std::optional<TouchGesture::Drag> TouchGesture::Dragging() const {
  if (!down_ || !moved_ || !ArmedAndInTime() || axes_.empty()) return std::nullopt;
  const float unit = settings->minSwipeDist > 0.0f ? settings->minSwipeDist : 1.0f;
  // As the routines will judge the end: the first one past the distance
  // takes it; short of it, the axis it has gone furthest along.
  bool axis = axes_.front();
  bool past = false;
  for (bool vertical : axes_)
    if (std::fabs(Along(vertical, at_)) > settings->minSwipeDist) {
      axis = vertical;
      past = true;
      break;
    }
  if (!past)
    for (bool vertical : axes_)
      if (std::fabs(Along(vertical, at_)) > std::fabs(Along(axis, at_))) axis = vertical;
  const float along = Along(axis, at_);
  Drag drag;
  drag.share = std::fabs(along) / unit;
  if (axis)
    drag.swipe = along >= 0.0f ? Swipe::Up : Swipe::Down;
  else
    drag.swipe = along >= 0.0f ? Swipe::Right : Swipe::Left;
  return drag;
}
