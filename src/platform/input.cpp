/*
 * Turns a Key into its printable name through a table indexed by the enum's value, so the table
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

const char* KeyName(Key key) {
  const auto i = static_cast<size_t>(key);
  // Key::Count and values beyond it give an empty string, not null.
  return i < kKeyNames.size() ? kKeyNames[i] : "";
}

}  // namespace engine
