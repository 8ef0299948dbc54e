// The back request: the platform's back gesture (a phone's back button or
// swipe, the browser's back) handed to the screen shown.
//
// A backend calls World::Back() between frames, like a button press. The
// world asks the loaded scene: the first component that is a BackHandler,
// on an active object, depth first in scene order, answers. A screen answers
// as its own way back does: a dialog open on top closes first, otherwise it
// runs its menu button's operation with that button's click and rules (a
// screen that does not leave while something shows, stays). A scene without
// a handler goes to the home scene; at home without one, nothing happens.
#pragma once

namespace engine {

class BackHandler {
 public:
  virtual ~BackHandler() = default;
  // True when the screen took the gesture (also when its rules keep it where
  // it is); false when it leaves the gesture to the platform, as the home
  // screen does with nothing open (a browser then leaves the app).
  virtual bool OnBack() = 0;

 protected:
  BackHandler() = default;
  BackHandler(const BackHandler&) = default;
  BackHandler& operator=(const BackHandler&) = default;
};

}  // namespace engine
