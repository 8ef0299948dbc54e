/*
 * Checks how code points become UTF-8 bytes, how text is quoted for JSON, and where text may be
 * cut without splitting a character. The append functions add to a string that already has
 * content, so the tests start from a short prefix.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, Utf8UsesTheShortestFormAtEveryLengthBoundary) {
  const struct {
    std::uint32_t cp;
    std::string bytes;
  } cases[] = {
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFD, "\xEF\xBF\xBD"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& c : cases) {
    std::string out = "x";
    engine::AppendUtf8(out, c.cp);
    EXPECT_EQ(out, "x" + c.bytes) << std::hex << c.cp;
  }
}

TEST(TextEncoding, JsonStringEscapesQuotesBackslashesAndControlsOnly) {
  std::string out = "[";
  // The explicit length of 12 takes in the final NUL byte, where a plain C string would end.
  engine::AppendJsonString(out, std::string_view("a\"b\\c\n\r\t\x01\x1F\x7F\0", 12));
  EXPECT_EQ(out, "[\"a\\\"b\\\\c\\n\\r\\t\\u0001\\u001f\x7F\\u0000\"");

  out.clear();
  engine::AppendJsonString(out, "é \xF0\x9F\x98\x80 /");
  EXPECT_EQ(out, "\"é \xF0\x9F\x98\x80 /\"");
}

TEST(TextEncoding, Utf8PrefixesEndBetweenCharacters) {
  const std::string text =
      "a\xC3\xA9\xE2\x86\x92\xF0\x9F\x98\x80"
      "b";  // a é → 😀 b
  const struct {
    size_t max;
    size_t prefix;
  } cases[] = {{0, 0}, {1, 1}, {2, 1},   {3, 3},   {5, 3},
               {6, 6}, {9, 6}, {10, 10}, {11, 11}, {99, 11}};
  // Characters start at bytes 0, 1, 3, 6 and 10 of 11, so a limit of 5 falls back to 3.
  for (const auto& c : cases) EXPECT_EQ(engine::Utf8Prefix(text, c.max), c.prefix) << c.max;
  // The limit counts kept text only: 3 bytes stay and the three-byte ellipsis comes on top.
  EXPECT_EQ(engine::ShortenUtf8(text, 5), "a\xC3\xA9\xE2\x80\xA6");
  EXPECT_EQ(engine::ShortenUtf8(text, 11), text);
  // A stray continuation byte counts as a character of its own.
  EXPECT_EQ(engine::Utf8CharBytes('\x80'), 1u);
  EXPECT_EQ(engine::Utf8Prefix("\xE2\x86", 1), 0u) << "a lead byte alone is not cut after";
}

}  // namespace
