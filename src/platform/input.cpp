/*
 * Fills in missing event times and names keys from a table indexed by the Key value, so the table
 * must keep the enum's order.
 */
#include "platform/input.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {

// clang-format off
constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kKeyNames = {
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Escape", "Return", "Space", "Backspace",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
// clang-format on
static_assert(kKeyNames.back() != nullptr, "a name for every key");

}  // namespace

void InputState::StampUnknownTimes(double now) {
  for (Touch& t : touches_)
    if (t.time < 0.0) t.time = now;
  // Keys without an event keep -1. A key pressed and released in one frame has a single time for
  // both.
  for (size_t k = 0; k < kKeys; ++k)
    if ((keysDown_[k] || keysUp_[k]) && keyTimes_[k] < 0.0) keyTimes_[k] = now;
}

const char* KeyName(Key key) {
  const auto i = static_cast<size_t>(key);
  // Key::Count lies past the table and gives an empty string.
  return i < kKeyNames.size() ? kKeyNames[i] : "";
}

}  // namespace engine
