/*
 * Checks the readable plan that FormatPlan makes from a report, which pairs a starting grid with a
 * solution text. Fixtures supply the text, and a helper scrambles a solved cube so that the grid
 * belongs to it. The other cases change one half of that pair, or reach the same format through
 * the command line.
 */
#include "plan_format.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../solution/plan_fixtures.h"
#include "cube/my_cube.h"
#include "platform/memory_services.h"

namespace {

cubesolve::Report FullRunReport() {
  MyCube cube(SolvedGrid());
  for (const char* move : plan_test::kFullRunScramble) cube.Move(move, "Front");
  cubesolve::Report report;
  report.grid = cube.cube;
  report.text = plan_test::kFullRunText;
  return report;
}

TEST(PlanFormat, ListsEverySetAndStep) {
  engine::ScopedMemoryServices services;
  const std::string out = cubesolve::FormatPlan(FullRunReport());
  // Each piece runs over line ends, so it also pins what follows what: Set 8 has two step lines
  // under one heading, and Set 15 comes straight after the single step of Set 14.
  for (const char* line : {"Set 0: Orange White Edge\n  Right|B' U' B L F' L'\n",
                           "Set 8: Green Orange Edge\n  Back|R U' R' U' F' U F\n"
                           "  Right|U U L' U L U F U' F'\n",
                           "Set 14: Top Corners\n  Front|U' R' F R' B B R F' R' B B R R U'\n"
                           "Set 15: Top Edges\n"}) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  }
  EXPECT_TRUE(out.ends_with("The plan leaves the cube solved.\n")) << out;
}

TEST(PlanFormat, AlreadySolvedAndUnreadable) {
  engine::ScopedMemoryServices services;
  cubesolve::Report solved;
  solved.grid = SolvedGrid();
  solved.text = plan_test::kSolvedText;
  std::string out = cubesolve::FormatPlan(solved);
  EXPECT_NE(out.find("Set 12: Top Yellow Plus\n  already solved\nSet 13"), std::string::npos)
      << out;

  // The moves still belong to the scrambled cube. Played on a solved one they end elsewhere, so
  // the closing line depends on the grid as well as the text.
  cubesolve::Report wrongCube = FullRunReport();
  wrongCube.grid = SolvedGrid();
  EXPECT_TRUE(cubesolve::FormatPlan(wrongCube).ends_with("The plan leaves the cube unsolved.\n"));

  cubesolve::Report broken = FullRunReport();
  // The cut falls just before the TopCorners header, so the sections ahead of it stay whole and it
  // is the first one missing.
  broken.text = broken.text.substr(0, broken.text.find("TopCorners"));
  EXPECT_EQ(cubesolve::FormatPlan(broken),
            "unreadable solution text: header \"TopCorners\" is missing\n");
}

TEST(PlanFormat, IsAnOptionOfTheCommand) {
  engine::ScopedMemoryServices services;
  std::vector<cubesolve::OutputFormat> formats = cubesolve::StandardFormats();
  formats.push_back(cubesolve::PlanFormat());
  std::istringstream in;
  std::ostringstream out, err;
  int code = cubesolve::Run({"--plan", "--scramble", "F R U"}, in, out, err, formats);
  EXPECT_EQ(code, cubesolve::kSolved) << err.str();
  EXPECT_TRUE(out.str().starts_with("Set 0: Orange White Edge\n")) << out.str();
  EXPECT_TRUE(out.str().ends_with("The plan leaves the cube solved.\n")) << out.str();
}

}  // namespace
