// Per-frame input: touches and keys that went down or up this frame. A
// backend fills the InputState before each frame; a mouse acts as one touch.
// Every event carries when it happened, on the clock of TimeState::realtime
// (world.h): a backend that knows the moment (the browser's event time)
// gives it, and World::Step stamps the others with the frame's own time.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0.0f, 0.0f};       // pixels, origin bottom left, y grows upwards
  Vec2 deltaPosition{0.0f, 0.0f};  // movement since the last frame, pixels
  // When this phase happened (seconds, TimeState::realtime's clock); below
  // 0 until the frame stamps it.
  double time = -1.0;
};

// The browser page sends keys by their position in this list (web/tools
// reads it at build time). A new key gets its name in KeyName's table, in
// the same place; Count stays last.
// clang-format off
enum class Key {
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Escape,  // also the phone's back gesture/button
  Return,
  Space,
  Backspace,
  // Letters, whatever the keyboard's case.
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Count
};
// clang-format on

const char* KeyName(Key key);

// Modifier keys held as a key went down.
struct KeyModifiers {
  bool shift = false;
  bool control = false;  // Ctrl, or Command on a Mac keyboard
  bool operator==(const KeyModifiers&) const = default;
};

// Modifiers in one number, as the page sends them: 1 Shift, 2 Control.
constexpr KeyModifiers ModifiersOfBits(int bits) {
  return {(bits & 1) != 0, (bits & 2) != 0};
}

class InputState {
 public:
  InputState() { touches_.reserve(10); }

  // Touches of this frame in the order the platform lists them.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }

  // True when the key went down during this frame.
  bool GetKeyDown(Key key) const { return keysDown_[static_cast<size_t>(key)]; }
  // True when the key went up (was let go) during this frame.
  bool GetKeyUp(Key key) const { return keysUp_[static_cast<size_t>(key)]; }
  // When the key went down or up this frame (TimeState::realtime's clock);
  // below 0 for a key that did neither.
  double KeyTime(Key key) const { return keyTimes_[static_cast<size_t>(key)]; }
  // The modifiers held as `key` went down this frame (none when it did not).
  KeyModifiers Modifiers(Key key) const { return modifiers_[static_cast<size_t>(key)]; }

  // Backend side: set this frame's input (kept until the next Clear). A
  // time below 0 is not known: the frame stamps it.
  void AddTouch(const Touch& touch) { touches_.push_back(touch); }
  void PressKey(Key key, double time = -1.0) { PressKey(key, KeyModifiers{}, time); }
  void PressKey(Key key, KeyModifiers modifiers, double time = -1.0) {
    keysDown_[static_cast<size_t>(key)] = true;
    keyTimes_[static_cast<size_t>(key)] = time;
    modifiers_[static_cast<size_t>(key)] = modifiers;
  }
  void ReleaseKey(Key key, double time = -1.0) {
    keysUp_[static_cast<size_t>(key)] = true;
    keyTimes_[static_cast<size_t>(key)] = time;
  }
  // Gives every event of this frame without a time the time `now`.
  void StampUnknownTimes(double now);
  void Clear() {
    touches_.clear();
    keysDown_.fill(false);
    keysUp_.fill(false);
    keyTimes_.fill(-1.0);
    modifiers_.fill({});
  }

 private:
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  std::vector<Touch> touches_;
  std::array<bool, kKeys> keysDown_{};
  std::array<bool, kKeys> keysUp_{};
  std::array<double, kKeys> keyTimes_ = [] {
    std::array<double, kKeys> unknown{};
    unknown.fill(-1.0);
    return unknown;
  }();
  std::array<KeyModifiers, kKeys> modifiers_{};
};

}  // namespace engine
