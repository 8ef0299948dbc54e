// Small text encoders shared by the JSON and XML readers and writers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Appends the UTF-8 form of code point `cp` (at most 0x10FFFF; surrogates and
// range are the caller's to check).
void AppendUtf8(std::string& out, std::uint32_t cp);

// Appends `text` as a JSON string literal, quotes included: '"', '\\' and the
// control characters are escaped (\n, \r, \t by name, the rest as \u00XX);
// every other byte, UTF-8 included, is copied unchanged.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace engine
