#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, JsonStringEscapesQuotesBackslashesAndControlsOnly) {
  std::string out = "[";
  engine::AppendJsonString(out, std::string_view("a\"b\\c\n\r\t\x01\x1F\x7F\0", 12));
  EXPECT_EQ(out, "[\"a\\\"b\\\\c\\n\\r\\t\\u0001\\u001f\x7F\\u0000\"");

  out.clear();
  engine::AppendJsonString(out, "é \xF0\x9F\x98\x80 /");
  EXPECT_EQ(out, "\"é \xF0\x9F\x98\x80 /\"");
}

}  // namespace
