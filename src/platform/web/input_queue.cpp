#include "platform/web/input_queue.h"

#include <algorithm>

#include "platform/web/js_host.h"

namespace engine::web {

namespace {

constexpr int Code(TouchPhase phase) {
  return static_cast<int>(phase);
}

}  // namespace

double Seconds(double ms) {
  return ms >= 0.0 ? ms / 1000.0 : -1.0;
}

void InputQueue::KeyCode(int code, bool down, double ms, int modifiers) {
  if (code >= 0 && code < static_cast<int>(Key::Count))
    keys_.push_back({static_cast<Key>(code), down, ms, ModifiersOfBits(modifiers)});
}

void InputQueue::Pointer(int id, int phase, float x, float y, double ms) {
  const bool ends = phase == Code(TouchPhase::Ended) || phase == Code(TouchPhase::Canceled);
  if (phase != Code(TouchPhase::Began) && phase != Code(TouchPhase::Moved) && !ends) return;
  const Vec2 p{x, y};
  auto it = tracks_.find(id);
  if (phase == Code(TouchPhase::Began)) {
    if (it != tracks_.end()) return;  // already down
    Track t;
    t.position = p;
    t.reported = p;
    t.beganMs = ms;
    t.lastMs = ms;
    tracks_[id] = t;
    order_.push_back(id);
    return;
  }
  if (it == tracks_.end()) return;
  Track& t = it->second;
  if (t.ending) return;
  t.position = p;
  t.lastMs = ms;
  if (ends) {
    t.ending = true;
    t.canceled = phase == Code(TouchPhase::Canceled);
  }
}

void InputQueue::Deliver(InputState& input) {
  std::vector<int> finished;
  for (int id : order_) {
    Track& t = tracks_[id];
    Touch touch;
    touch.fingerId = id;
    touch.position = t.position;
    touch.deltaPosition = t.position - t.reported;
    if (!t.beganReported) {
      // Began where it went down; the movement since shows next frame.
      touch.phase = TouchPhase::Began;
      touch.position = t.reported;
      touch.deltaPosition = Vec2(0.0f);
      touch.time = Seconds(t.beganMs);
      t.beganReported = true;
      input.AddTouch(touch);
      continue;
    }
    if (t.ending) {
      touch.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      finished.push_back(id);
    } else {
      touch.phase = touch.deltaPosition == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    // A touch that stands still is stamped with the frame's time.
    if (touch.phase != TouchPhase::Stationary) touch.time = Seconds(t.lastMs);
    t.reported = t.position;
    input.AddTouch(touch);
  }
  for (int id : finished) {
    tracks_.erase(id);
    order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
  }
  // One key a frame, in the order pressed: a frame only tells which keys
  // went down (or up), so two presses in one frame (a key twice, or two
  // keys whose order matters) would count as one, in no order.
  if (!keys_.empty()) {
    const KeyEvent k = keys_.front();
    keys_.erase(keys_.begin());
    if (k.down) {
      input.PressKey(k.key, k.modifiers, Seconds(k.ms));
      js::KeyDelivered(KeyName(k.key));
    } else {
      input.ReleaseKey(k.key, Seconds(k.ms));
    }
  }
}

void InputQueue::Clear() {
  tracks_.clear();
  order_.clear();
  keys_.clear();
}

}  // namespace engine::web
