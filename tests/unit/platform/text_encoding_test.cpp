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
  engine::AppendJsonString(out, std::string_view("a\"b\\c\n\r\t\x01\x1F\x7F\0", 12));
  EXPECT_EQ(out, "[\"a\\\"b\\\\c\\n\\r\\t\\u0001\\u001f\x7F\\u0000\"");

  out.clear();
  engine::AppendJsonString(out, "é \xF0\x9F\x98\x80 /");
  EXPECT_EQ(out, "\"é \xF0\x9F\x98\x80 /\"");
}

}  // namespace
