// Reading the one-line stored forms that the app keeps in its preferences
// ("1;...;...": a version, then fields separated by ';'). Stored text is
// never trusted: a field is taken only when it is exactly what is expected.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace stored_fields {

// The fields of `text` between its ';' separators, empty ones included;
// always at least one.
inline std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t from = 0;;) {
    const size_t at = text.find(';', from);
    out.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

// The decimal number that is the whole of `field`, when it lies in
// low..high; nothing for anything else (a sign, blanks, other characters).
inline std::optional<int> Number(std::string_view field, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size() || value < low ||
      value > high)
    return std::nullopt;
  return value;
}

}  // namespace stored_fields
