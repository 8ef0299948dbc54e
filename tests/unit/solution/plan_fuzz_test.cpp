// Arbitrary text never breaks the reader of the stored form: it is either
// read into a solution, which the writer writes back as a text of the same
// solution and which builds a plan, or reported as unreadable.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "plan_fixtures.h"
#include "platform/memory_services.h"
#include "solution/plan.h"
#include "solution/plan_text.h"
#include "solver/solution.h"
#include "solver/solver.h"

namespace {

// Real solver texts: the two fixed ones and a few of random scrambles.
std::vector<std::string> RealTexts() {
  engine::ScopedMemoryServices services;
  std::vector<std::string> texts = {plan_test::kFullRunText, plan_test::kSolvedText};
  std::mt19937 random(7);
  for (int run = 0; run < 8; ++run) {
    MovesTest solver;
    solver.InitializeCube();
    for (int k = 0; k < 30; ++k) {
      switch (random() % 6) {
        case 0:
          solver.FC(false);
          break;
        case 1:
          solver.RC(false);
          break;
        case 2:
          solver.BC(false);
          break;
        case 3:
          solver.LC(false);
          break;
        case 4:
          solver.TC(false);
          break;
        default:
          solver.DC(false);
          break;
      }
    }
    solver.GenerateSolution();
    texts.push_back(services.prefs.GetString("Solution"));
  }
  return texts;
}

bool HeadersInOrder(const std::vector<std::string>& lines) {
  int next = 0;
  for (const std::string& line : lines) {
    auto at = std::find(method::kSetNames.begin(), method::kSetNames.end(), line);
    if (at == method::kSetNames.end()) continue;
    if (at - method::kSetNames.begin() != next) return false;
    ++next;
  }
  return next == method::kSets;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

// Reads `text`; when it is readable, writes it again and builds the plan.
// Returns whether the text was readable.
bool ReadAndBuild(const std::string& text) {
  const method::TextReading reading = method::Read(text);
  EXPECT_EQ(reading.solution.has_value(), reading.problem.empty());
  if (!reading.solution) return false;
  EXPECT_EQ(method::Read(method::Write(*reading.solution)).solution, reading.solution) << text;
  const Instructions plan(*reading.solution, SolvedGrid());
  EXPECT_EQ(plan.sets.size(), 16u);
  for (const auto& set : plan.sets) {
    EXPECT_EQ(static_cast<int>(set.steps.size()), set.NumSteps);
    EXPECT_EQ(set.alreadySolved, set.NumSteps == 0);
  }
  return true;
}

TEST(PlanFuzz, RandomText) {
  engine::ScopedMemoryServices services;
  const std::vector<std::string> atoms = {
      "\n",         " ",         "  ",         " F",    " R'", " U", "X",     "Turn Left",
      "Turn Right", "Turn Back", "Turn Front", "Turn ", "\r",  "\t", "Error", std::string(1, '\0')};
  std::mt19937 random(12345);
  int readable = 0;
  for (int run = 0; run < 20000; ++run) {
    std::string text;
    int pieces = static_cast<int>(random() % 120);
    for (int k = 0; k < pieces; ++k) {
      unsigned pick = random() % 40;
      if (pick < 16)
        text += atoms[pick];
      else if (pick < 32)
        text += std::string(method::kSetNames[pick - 16]) + "\n";
      else
        text += static_cast<char>(random() % 256);
    }
    if (ReadAndBuild(text)) ++readable;

    // The plan builder on its own takes any solution: steps of any side and
    // moves, in sets that hold any number of them, or fewer sets.
    method::Solution solution;
    solution.sets.resize(random() % 17);
    for (auto& set : solution.sets)
      for (int k = static_cast<int>(random() % 4); k > 0; --k) {
        method::Step& step = set.emplace_back();
        step.side = static_cast<int>(random() % 4);
        for (int m = static_cast<int>(random() % 20); m > 0; --m)
          step.moves.push_back(notation::MoveOfFaceTurnCode(static_cast<int>(random() % 18)));
      }
    const Instructions plan(solution, SolvedGrid());
    for (const auto& set : plan.sets) {
      EXPECT_EQ(static_cast<int>(set.steps.size()), set.NumSteps);
      EXPECT_EQ(set.alreadySolved, set.NumSteps == 0);
    }
  }
  // Random text almost never follows the layout.
  EXPECT_LT(readable, 20);
}

TEST(PlanFuzz, TruncatedTexts) {
  engine::ScopedMemoryServices services;
  for (const std::string& text : RealTexts()) {
    ASSERT_TRUE(ReadAndBuild(text)) << text;
    // A text cut short is only readable when the cut falls between two move
    // lines of the last set, or right after the header of set 12: then it is
    // a shorter text of the same layout, or the text of a cube whose last
    // layer cannot be solved.
    const std::size_t lastSet = text.find("TopEdges\n") + 9;
    const std::size_t stop = text.find("TopYellowPlus\n") + 14;
    for (std::size_t length = 0; length < text.size(); ++length) {
      bool readable = ReadAndBuild(text.substr(0, length));
      bool atLineEnd = length > 0 && text[length - 1] == '\n';
      EXPECT_EQ(readable, (atLineEnd && length >= lastSet) || length == stop) << length << "\n"
                                                                              << text;
    }
  }
}

TEST(PlanFuzz, ShuffledLines) {
  engine::ScopedMemoryServices services;
  std::mt19937 random(99);
  for (const std::string& text : RealTexts()) {
    const std::vector<std::string> lines = plan::Split(text, '\n');
    for (int run = 0; run < 300; ++run) {
      std::vector<std::string> changed = lines;
      switch (run % 4) {
        case 0:  // shuffle everything
          std::shuffle(changed.begin(), changed.end(), random);
          break;
        case 1:  // swap two lines
          std::swap(changed[random() % changed.size()], changed[random() % changed.size()]);
          break;
        case 2:  // drop a line
          changed.erase(changed.begin() + random() % (changed.size() - 1));
          break;
        default:  // repeat a line
          changed.insert(changed.begin() + random() % changed.size(),
                         changed[random() % (changed.size() - 1)]);
          break;
      }
      bool readable = ReadAndBuild(Join(changed));
      if (!HeadersInOrder(changed)) {
        EXPECT_FALSE(readable) << Join(changed);
      }
    }
  }
}

}  // namespace
