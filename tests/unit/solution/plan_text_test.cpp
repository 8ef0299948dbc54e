/*
 * Checks the text helpers on literal inputs: n separators give n + 1 pieces, so the empty text
 * gives one empty piece, and trimming leaves inner spaces alone.
 */
#include "solution/plan_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Split, KeepsEveryPieceAlsoTheEmptyOnes) {
  EXPECT_EQ(plan::Split("a\n\nb\n", '\n'), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(plan::Split("", ' '), (std::vector<std::string>{""}));
  EXPECT_EQ(plan::Split(" F  R", ' '), (std::vector<std::string>{"", "F", "", "R"}));
}

TEST(Trim, RemovesAsciiWhiteSpaceAtBothEnds) {
  EXPECT_EQ(plan::Trim(" \t F R \r\n"), "F R");
  EXPECT_EQ(plan::Trim(" \v\f "), "");
  EXPECT_EQ(plan::Trim("F"), "F");
}

}  // namespace
