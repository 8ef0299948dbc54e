#include "platform/input.h"

namespace engine {

const char* KeyName(Key key) {
  switch (key) {
    case Key::UpArrow:
      return "UpArrow";
    case Key::DownArrow:
      return "DownArrow";
    case Key::LeftArrow:
      return "LeftArrow";
    case Key::RightArrow:
      return "RightArrow";
    case Key::Escape:
      return "Escape";
    case Key::Return:
      return "Return";
    case Key::Space:
      return "Space";
    case Key::Count:
      break;
  }
  return "";
}

}  // namespace engine
