// Small text encoders shared by the JSON and XML readers and writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Appends the UTF-8 form of code point `cp` (at most 0x10FFFF; surrogates and
// range are the caller's to check).
void AppendUtf8(std::string& out, std::uint32_t cp);

// Bytes of the UTF-8 character whose first byte is `lead`: 1 for ASCII and
// for a byte that starts none (a stray continuation byte). Text cut after so
// many bytes may still end early; callers clamp to the text's end.
std::size_t Utf8CharBytes(char lead);

// The length of the longest start of `text` of at most `maxBytes` bytes
// that ends between characters.
std::size_t Utf8Prefix(std::string_view text, std::size_t maxBytes);

// At most `maxBytes` of `text`, cut between characters, with "…" appended
// when anything was cut.
std::string ShortenUtf8(std::string_view text, std::size_t maxBytes);

// Appends `text` as a JSON string literal, quotes included: '"', '\\' and the
// control characters are escaped (\n, \r, \t by name, the rest as \u00XX);
// every other byte, UTF-8 included, is copied unchanged.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace engine
