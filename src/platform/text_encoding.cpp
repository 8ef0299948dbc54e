/*
 * Encodes code points as UTF-8, cuts UTF-8 text between characters and writes JSON string
 * literals. ShortenUtf8 gets its cut from Utf8Prefix, which steps through the text with
 * Utf8CharBytes. No state is kept, and the Append functions add to the caller's string without
 * clearing it.
 */
#include "platform/text_encoding.h"

#include <cstdio>

namespace engine {

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // 0x20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t Utf8CharBytes(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  if (b >= 0xF0 && b < 0xF8) return 4;
  if (b >= 0xE0 && b < 0xF0) return 3;
  if (b >= 0xC0 && b < 0xE0) return 2;
  return 1;
}

std::size_t Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  std::size_t cut = 0;
  // The text is longer than maxBytes here, so cut stays inside it even when the last character is
  // incomplete. With maxBytes 4 and characters of 1, 2 and 3 bytes, cut goes 1, 3 and stops, as 6
  // is too far.
  while (cut < text.size()) {
    const std::size_t next = cut + Utf8CharBytes(text[cut]);
    if (next > maxBytes) break;
    cut = next;
  }
  return cut;
}

std::string ShortenUtf8(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // The ellipsis is not counted in maxBytes, so the result can be up to 3 bytes longer.
  return std::string(text.substr(0, Utf8Prefix(text, maxBytes))) + "\xE2\x80\xA6";
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Tested unsigned: where char is signed, UTF-8 bytes are negative and would pass for
        // control characters.
        if (byte < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", byte);
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace engine
