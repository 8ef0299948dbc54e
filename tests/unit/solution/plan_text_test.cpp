/*
 * Checks how the text of a whole solution is cut into its sets of move lines, and how moves are
 * renamed for a cube held with another side in front. Most checks pass a text through Cut, which
 * runs CreateSets, and then read Readable, problem and Steps. Broken texts are derived from the
 * two fixture texts by cutting, replacing or appending, so a change to those fixtures also changes
 * what these cases test. An unreadable text must report a problem and leave no set with a value.
 */
#include "solution/plan_text.h"

#include <gtest/gtest.h>

#include "plan_fixtures.h"

namespace {

using plan_test::kFullRunText;
using plan_test::kSolvedText;

// CreateSets takes its input from testString, so the text has to be stored before the call.
SolutionSets Cut(const std::string& text) {
  SolutionSets sets;
  sets.testString = text;
  sets.CreateSets();
  return sets;
}

// Replaces the first occurrence of `from` in `text` by `to`.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // A pattern that has gone from the fixture must fail here, or the case would quietly test the
  // unchanged text. The check is EXPECT because ASSERT cannot return from a function with a
  // result; the condition below then keeps npos away from replace, which would throw.
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(ConvertSolution, RenamesSideFacesForEachSide) {
  struct Case {
    const char* side;
    const char* expected;
  };
  // For Right, F becomes L and R' becomes F', while U and D' keep their names. Side names are
  // matched exactly: "right" and the empty name leave the moves as they are, just like Front.
  for (const Case& c :
       {Case{"Right", " L F' U D'"}, Case{"Back", " B L' U D'"}, Case{"Left", " R B' U D'"},
        Case{"Front", " F R' U D'"}, Case{"right", " F R' U D'"}, Case{"", " F R' U D'"}}) {
    EXPECT_EQ(plan::ConvertSolution(" F R' U D'", c.side), c.expected) << c.side;
  }
  // All four side faces in one text show that each letter is renamed once. Replacing in sequence
  // would fail here: for Right, an F turned into L could be turned again into B.
  EXPECT_EQ(plan::ConvertSolution(" F F' R R' B B' L L'", "Right"), " L L' F F' R R' B B'");
  EXPECT_EQ(plan::ConvertSolution(" F F' R R' B B' L L'", "Back"), " B B' L L' F F' R R'");
  EXPECT_EQ(plan::ConvertSolution(" F F' R R' B B' L L'", "Left"), " R R' B B' L L' F F'");
}

TEST(ConvertSolution, EdgeShapesOfTheInput) {
  struct Case {
    const char* solution;
    const char* expected;
  };
  for (const char* side : {"Right", "Back", "Left", "Front"}) {
    // The expected text is the same for all four sides, since U and D are not renamed and pieces
    // such as FF or F'' match no move. Whatever stands before the first space is dropped, which is
    // why "Error" comes out empty.
    for (const Case& c : {
             Case{"R U", " U"},         // no leading space: the first move is lost
             Case{"", ""},              // no space at all
             Case{"Error", ""},         //
             Case{" ", " "},            // one empty piece
             Case{"  U", "  U"},        // the empty piece of a double space survives
             Case{" U  D'", " U  D'"},  //
             Case{" X FF F'' Turn", " X FF F'' Turn"},
         }) {
      EXPECT_EQ(plan::ConvertSolution(c.solution, side), c.expected)
          << '"' << c.solution << "\" " << side;
    }
  }
}

TEST(SolutionSets, ProcessKeepsEmptyLines) {
  SolutionSets sets;
  sets.testString = "a\n\nb\n";
  sets.Process();
  // The text ends with a line break, so the split yields a fourth, empty piece, and n counts it
  // too.
  EXPECT_EQ(sets.steps, (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(sets.n, 4);
}

TEST(SolutionSets, CutsTheFullRunText) {
  SolutionSets sets = Cut(kFullRunText);
  ASSERT_TRUE(sets.Readable()) << sets.problem;
  EXPECT_EQ(sets.problem, "");
  // 16 headers and 32 other pieces, among them the empty one after the final line break.
  EXPECT_EQ(sets.n, 48);
  // The first eight sets hold a single line without its line break; from set 8 on every line keeps
  // one. Set 0 stands in the text as " L' U' L F R' F'"; for Right, L becomes B, F becomes L and R
  // becomes F, which gives " B' U' B L F' L'".
  const char* expected[plan::kNumberOfSets] = {
      " B' U' B L F' L'",  // written relative to Right
      " U' F F",           // relative to Back
      " R' U F F",         // relative to Left
      " D' L' D",
      " U R U' R'",
      " U L' U L F U U F'",
      " B U B B U U B",
      " B U' B'",
      "Turn Back\n L U' L' U' B' U B\nTurn Right\n U U F' U F U R U' R'\n",
      "Turn Left\n F U' F' U' L' U L\nTurn Back\n U U R' U R U B U' B'\n",
      "Turn Left\n F U' F' U' L' U L\nTurn Left\n U B' U B U L U' L'\n",
      "Turn Left\n U F U' F' U' L' U L\n",
      " F U R U' R' F'\n",
      " R U R' U R U U R'\n U U R U R' U R U U R'\n R U R' U R U U R'\n"
      " U U R U R' U R U U R'\n",
      " U' R' F R' B B R F' R' B B R R U'\n\n",
      " F F U L R' F F L' R U F F\n U U F F U' L R' F F L' R U' F F U U\n\n",
  };
  for (int set = 0; set < plan::kNumberOfSets; ++set) {
    ASSERT_TRUE(sets.Steps[set].has_value()) << set;
    EXPECT_EQ(*sets.Steps[set], expected[set]) << set;
  }
  EXPECT_EQ(sets.GreenOrangeEdge, *sets.Steps[8]);
  EXPECT_EQ(sets.TopEdges, *sets.Steps[15]);
}

TEST(SolutionSets, CutsTheSolvedText) {
  SolutionSets sets = Cut(kSolvedText);
  ASSERT_TRUE(sets.Readable()) << sets.problem;
  // An optional without a value equals no string, so these comparisons also prove that each set
  // was filled.
  for (int set = 0; set < 8; ++set) EXPECT_EQ(sets.Steps[set], "") << set;
  for (int set = 8; set < 12; ++set) EXPECT_EQ(sets.Steps[set], "\n") << set;
  for (int set = 12; set < 15; ++set) EXPECT_EQ(sets.Steps[set], "") << set;
  EXPECT_EQ(sets.Steps[15], "\n");  // the empty piece after the final line break
}

TEST(SolutionSets, RepeatedCutsDoNotPileUp) {
  SolutionSets sets;
  sets.testString = kFullRunText;
  sets.CreateSets();
  plan::SetTexts first = sets.Steps;
  sets.CreateSets();
  EXPECT_EQ(sets.Steps, first);

  // A later broken text leaves nothing of the earlier one behind.
  sets.testString = "TopEdges\n";
  sets.CreateSets();
  EXPECT_FALSE(sets.Readable());
  for (const auto& entry : sets.Steps) EXPECT_FALSE(entry.has_value());
}

TEST(SolutionSets, ErrorAndOddMoveLinesAreReadable) {
  // The layout holds; what a move line says is for the replay to judge.
  std::string text =
      Replace(kFullRunText, " L' U' L F R' F'", "Error: Could not find Red White edge");
  text = Replace(text, " D' L' D", "Error");
  text = Replace(text, " F U R U' R' F'", "  F U  R X");
  text = Replace(text, "Turn Left\n U F U' F' U' L' U L", "Turn Front\n U F");
  SolutionSets sets = Cut(text);
  ASSERT_TRUE(sets.Readable()) << sets.problem;
  EXPECT_EQ(sets.Steps[0], " Could not find Red White edge");
  EXPECT_EQ(sets.Steps[3], "Error");
  EXPECT_EQ(sets.Steps[11], "Turn Front\n U F\n");
  EXPECT_EQ(sets.Steps[12], "  F U  R X\n");
}

TEST(SolutionSets, BrokenLayoutsAreUnreadable) {
  const std::string& full = kFullRunText;
  // The cut falls just before a header, so the text still ends with a line break and the missing
  // header is what gets reported.
  const std::string unsolvable = kSolvedText.substr(0, kSolvedText.find("TopYellowCorner"));
  struct Case {
    const char* what;
    std::string text;
    const char* problem;  // part of the reported problem
  };
  // Some offsets depend on name lengths: "WhiteBlueOrangeCorner" has 21 letters, so adding 22
  // keeps its line break, and 15 skips "RightWhiteEdge" with its own. The swapped headers go
  // through "#" as a placeholder, because Replace changes the first match and would otherwise find
  // the name it had just written.
  const Case cases[] = {
      {"empty text", "", "empty"},
      {"no final line break", full.substr(0, full.size() - 1), "line break"},
      {"truncated in a line", full.substr(0, full.find(" L' R U F F")), "line break"},
      {"unsolvable cube's text", unsolvable, "\"TopYellowCorner\" is missing"},
      {"header of set 7 on the last line", full.substr(0, full.find("WhiteBlueOrangeCorner") + 22),
       "\"GreenOrangeEdge\" is missing"},
      {"missing middle header", Replace(full, "BlueRedEdge\n", ""), "\"BlueRedEdge\" is missing"},
      {"missing first header", full.substr(15), "\"RightWhiteEdge\" is missing"},
      {"repeated header", full + "TopCorners\n", "\"TopCorners\" appears twice"},
      {"headers out of order",
       Replace(Replace(Replace(full, "TopCorners\n", "#\n"), "TopEdges\n", "TopCorners\n"), "#\n",
               "TopEdges\n"),
       "\"TopEdges\" stands before \"TopCorners\""},
      {"cross set with two lines", Replace(full, " U' B B\n", " U' B B\n B\n"),
       "\"BackWhiteEdge\" does not hold exactly one line"},
      {"cross set with no line", Replace(full, " U' B B\n", ""), "exactly one line"},
      {"corner set with an orientation line", Replace(full, " U R U' R'\n", "Turn Right\n"),
       "orientation line"},
      {"orientation line at the end of a set",
       Replace(full, " U F U' F' U' L' U L\nTopYellowPlus", "TopYellowPlus"),
       "not followed by its move line"},
      {"orientation line before an empty line",
       Replace(full, "Turn Right\n U U F' U F U R U' R'", "Turn Right\n\n U U F' U F U R U' R'"),
       "not followed by its move line"},
      {"orientation line before an orientation line",
       Replace(full, "Turn Back\n L U'", "Turn Back\nTurn Left\n L U'"),
       "not followed by its move line"},
      {"orientation line last in the text", full + "Turn Left\n", "not followed"},
      {"carriage returns",
       [&] {
         std::string crlf;
         // Each header line now ends in a carriage return and no longer equals its set name, so
         // the headers count as missing.
         for (char c : full) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return crlf;
       }(),
       "missing"},
      {"header with a trailing blank", Replace(full, "TopCorners\n", "TopCorners \n"), "missing"},
  };
  for (const Case& c : cases) {
    SolutionSets sets = Cut(c.text);
    EXPECT_FALSE(sets.Readable()) << c.what;
    EXPECT_NE(sets.problem.find(c.problem), std::string::npos) << c.what << ": " << sets.problem;
    EXPECT_FALSE(sets.problem.empty()) << c.what;
    for (const auto& entry : sets.Steps) EXPECT_FALSE(entry.has_value()) << c.what;
  }
}

TEST(SolutionSets, EveryHeaderIsNeeded) {
  std::vector<std::string> lines = plan::Split(kFullRunText, '\n');
  for (std::string_view name : plan::kSetNames) {
    std::string text;
    // The split leaves an empty last piece; joining it as well would add a second line break at
    // the end.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] != name) text += lines[i] + "\n";
    SolutionSets sets = Cut(text);
    EXPECT_FALSE(sets.Readable()) << name;
  }
}

TEST(Trim, RemovesAsciiWhiteSpaceAtBothEnds) {
  EXPECT_EQ(plan::Trim(" \t F R \r\n"), "F R");
  EXPECT_EQ(plan::Trim(" \v\f "), "");
  // White space around the line is ignored, but inside it "Turn", one blank and a side name must
  // match exactly, including case.
  EXPECT_EQ(plan::OrientationOf("  Turn Left \t"), "Left");
  EXPECT_EQ(plan::OrientationOf("Turn Front"), "Front");
  EXPECT_EQ(plan::OrientationOf("Turn  Left"), "");
  EXPECT_EQ(plan::OrientationOf("turn left"), "");
  EXPECT_EQ(plan::OrientationOf("Turn Up"), "");
}

}  // namespace
