// Small text encoders shared by the JSON writers.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends `text` as a JSON string literal, quotes included: '"', '\\' and the
// control characters are escaped (\n, \r, \t by name, the rest as \u00XX);
// every other byte, UTF-8 included, is copied unchanged.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace engine
