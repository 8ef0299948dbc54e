// Collects pointer and key events between frames and hands them to the
// engine one frame at a time: a touch that began is reported as Began in one
// frame, then Moved or Stationary, and Ended/Canceled in a later frame, even
// when the page saw the whole tap between two frames. Keys come one a
// frame, in the order they were pressed.
#pragma once

#include <map>
#include <vector>

#include "platform/input.h"

namespace engine::web {

// The page sends phases and keys as the numbers of the engine's TouchPhase
// and Key enums (web/js/protocol.js, with codes read from them); numbers that
// name no phase or key are dropped.
class InputQueue {
 public:
  // phase: Began, Moved, Ended or Canceled (Stationary is the queue's own).
  void Pointer(int id, int phase, float x, float y);
  void KeyDown(Key key) { keys_.push_back(key); }
  void KeyCode(int code);

  // Fills this frame's input and advances every touch by one frame.
  void Deliver(InputState& input);
  void Clear();

 private:
  struct Track {
    Vec2 position{0.0f};
    Vec2 reported{0.0f};
    bool beganReported = false;
    bool ending = false;
    bool canceled = false;
  };
  std::map<int, Track> tracks_;
  std::vector<int> order_;  // touches in the order they began
  std::vector<Key> keys_;
};

}  // namespace engine::web
