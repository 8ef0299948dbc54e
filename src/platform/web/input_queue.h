// Collects pointer and key events between frames and hands them to the
// engine one frame at a time: a touch that began is reported as Began in one
// frame, then Moved or Stationary, and Ended/Canceled in a later frame, even
// when the page saw the whole tap between two frames. Keys going down and
// up come one a frame, in the order they happened. Every event keeps the
// page's time of it (ms of performance.now(), the clock of the frames'
// World::SetClock), however many frames later it is delivered.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/input.h"

namespace engine::web {

// The page sends phases and keys as the numbers of the engine's TouchPhase
// and Key enums (web/js/protocol.js, with codes read from them); numbers that
// name no phase or key are dropped.
class InputQueue {
 public:
  // phase: Began, Moved, Ended or Canceled (Stationary is the queue's own).
  void Pointer(int id, int phase, float x, float y, double ms);
  void KeyDown(Key key, double ms, KeyModifiers modifiers = {}) {
    keys_.push_back({key, true, ms, modifiers});
  }
  // A key by its code, going down or up; modifiers: ModifiersOfBits.
  void KeyCode(int code, bool down, double ms, int modifiers = 0);

  // Fills this frame's input and advances every touch by one frame.
  void Deliver(InputState& input);
  void Clear();

 private:
  struct Track {
    Vec2 position{0.0f};
    Vec2 reported{0.0f};
    double beganMs = -1.0;  // when it went down
    double lastMs = -1.0;   // when it last moved, or ended
    bool beganReported = false;
    bool ending = false;
    bool canceled = false;
  };
  std::map<int, Track> tracks_;
  std::vector<int> order_;  // touches in the order they began
  struct KeyEvent {
    Key key;
    bool down;
    double ms;
    KeyModifiers modifiers;
  };
  std::vector<KeyEvent> keys_;
};

}  // namespace engine::web
