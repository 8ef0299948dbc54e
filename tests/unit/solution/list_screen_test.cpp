// The list view (Moves) in the solution scene: set and row navigation, the
// text blocks (the view's own English words, or the language's), the rows,
// the first row with moves shown at once, and pictures in the cube's
// colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lang.h"
#include "app/text_keys.h"
#include "plan_fixtures.h"
#include "screen_fixtures.h"
#include "solution/plan.h"
#include "solution/plan_text.h"

namespace {

using plan_test::TextWith;
using solution_test::SolutionScene;
using solution_test::Solve;
using solution_test::Solved;

class List : public SolutionScene {
 protected:
  void OpenList(const Solved& s) {
    Open(s);
    ShowList();
  }
  void OpenList(const std::string& text) {
    Open(&text, nullptr);
    ShowList();
  }
  // What the user reads (colour words are marked up by the language).
  std::string Shown(const std::string& name) { return engine::PlainText(TextIn(listView(), name)); }
  std::string Block() { return engine::PlainText(list().T->text()); }
};

TEST_F(List, TheToggleSwitchesBetweenStepsAndList) {
  const Solved s = Solve(21);
  Open(s);
  EXPECT_TRUE(stepsView().activeSelf());
  EXPECT_FALSE(listView().activeSelf());
  EXPECT_EQ(d.TextOf("txt_ViewSteps"), "Step by step");
  EXPECT_EQ(d.TextOf("txt_ViewList"), "List");
  EXPECT_NE(d.Object("btn_ViewSteps").role().find("selected"), std::string::npos);
  d.Press("btn_ViewList");
  d.StepFrame();
  EXPECT_FALSE(stepsView().activeSelf());
  EXPECT_TRUE(listView().activeSelf());
  EXPECT_NE(d.Object("btn_ViewList").role().find("selected"), std::string::npos);
  EXPECT_EQ(d.Object("btn_ViewSteps").role().find("selected"), std::string::npos);
  EXPECT_TRUE(list().started());
  d.Press("btn_ViewSteps");
  EXPECT_TRUE(stepsView().activeSelf());
  EXPECT_FALSE(listView().activeSelf());
}

TEST_F(List, AWhiteCrossSetIsShownRelativeToItsSide) {
  OpenList(TextWith({{0, " R R\n"}}));
  EXPECT_EQ(Shown("InstructionsText"), "Layer 1\nOrange White Edge");
  EXPECT_EQ(Block(), "1. \nYellow face pointing to top, Orange face pointing to you\n  F F");
  // The sentence line is not a header (only "1." is), so it reads as a row.
  EXPECT_EQ(list().moves,
            (std::vector<std::string>{"Yellow face pointing to top, Orange face pointing to you ",
                                      "F F ", ""}));
  EXPECT_FALSE(list().previousButton->interactable());
  EXPECT_TRUE(list().nextButton->interactable());
  EXPECT_TRUE(d.IsShown("ListStart"));
  d.Press("btn_DisableStartImage");
  EXPECT_FALSE(d.IsShown("ListStart"));
}

TEST_F(List, AMiddleLayerSetIsNumberedWithItsSentence) {
  OpenList(TextWith({{8, "Turn Right\n U R U' R' U' F' U F\n\n"}}));
  for (int i = 0; i < 8; ++i) list().Next();
  EXPECT_EQ(Shown("InstructionsText"), "Layer 2\nGreen Orange Edge");
  EXPECT_EQ(Block(),
            "1. \n Yellow face pointing to top, Orange face pointing to you\n"
            "   U F U' F' U' L' U L\n");
  EXPECT_EQ(list().moves,
            (std::vector<std::string>{"Yellow face pointing to top, Orange face pointing to you ",
                                      "U F U' F' U' L' U L ", ""}));
  EXPECT_EQ(list().lG, 3);
  // The moves row's 8 pictures show at once (the sentence row has none).
  EXPECT_EQ(list().currentG, 1);
  for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(Slot(listView(), slot)->activeSelf(), slot < 8);
  EXPECT_EQ(TextIn(listView(), "OrientationText"), "");
  EXPECT_TRUE(d.HasLogLine("orientatinInstructions.Length = 4, oI = 1"));
  // The sentence row before it draws nothing.
  list().PreviousStep();
  EXPECT_EQ(list().currentG, 0);
  EXPECT_FALSE(Slot(listView(), 0)->activeSelf());
}

TEST_F(List, LongLinesWrapAfterFifteenMoves) {
  std::string line;
  for (int i = 0; i < 20; ++i) line += (i % 2 ? " U" : " R");
  OpenList(TextWith({{12, line + "\n"}}));
  for (int i = 0; i < 12; ++i) list().Next();
  ASSERT_EQ(list().moves.size(), 3u);
  EXPECT_EQ(plan::Split(plan::Trim(list().moves[0]), ' ').size(), 15u);
  EXPECT_EQ(plan::Split(plan::Trim(list().moves[1]), ' ').size(), 5u);
  EXPECT_EQ(list().moves[2], "");
  EXPECT_EQ(Block(), "1. Yellow face pointing to top, Green face pointing to you\n  " +
                         plan::Trim(line) + "\n  \n  ");
}

TEST_F(List, RowsAndSetsStopAtTheirEnds) {
  const Solved s = Solve(22);
  OpenList(s);
  list().PreviousStep();
  EXPECT_EQ(list().currentG, 0);
  for (int i = 0; i < list().lG + 3; ++i) list().NextStep();
  EXPECT_EQ(list().currentG, list().lG - 1);

  for (int i = 0; i < 14; ++i) list().Next();
  EXPECT_TRUE(list().nextButton->interactable());
  list().Next();
  EXPECT_EQ(list().current, 15);
  EXPECT_FALSE(list().nextButton->interactable());
  EXPECT_TRUE(list().previousButton->interactable());
  for (int i = 0; i < 14; ++i) list().Previous();
  EXPECT_TRUE(list().previousButton->interactable());
  list().Previous();
  EXPECT_EQ(list().current, 0);
  EXPECT_FALSE(list().previousButton->interactable());
}

TEST_F(List, EverySetIsShownAndItsPicturesAreTheCubeBeforeEachMove) {
  const Solved s = Solve(23);
  OpenList(s);
  // The titles come from method::kSetTitles; a few of them as the user reads them.
  EXPECT_EQ(method::kSetTitles[4], "Green Orange White Corner");
  EXPECT_EQ(method::kSetTitles[11], "Red Green Edge");
  EXPECT_EQ(method::kSetTitles[13], "Top Yellow Corners");
  EXPECT_EQ(method::kSetTitles[15], "Top Edges");
  // The plan on the entered cube: the views before every move, in order.
  const Instructions plan(*method::Read(s.text).solution, s.cube);
  for (int set = 0; set < 16; ++set) {
    SCOPED_TRACE(set);
    if (set > 0) d.Press("btn_NextSet");
    const std::string layer = set < 8 ? "Layer 1" : set < 12 ? "Layer 2" : "Layer 3";
    EXPECT_EQ(Shown("InstructionsText"), layer + "\n" + std::string(method::kSetTitles[set]));
    if (plan.sets[set].alreadySolved) {
      EXPECT_EQ(Block(), "Already Solved");
      EXPECT_FALSE(d.IsShown("ListPicture0"));
      continue;
    }
    std::vector<Grid> views;
    for (const auto& step : plan.sets[set].steps) {
      MyCube cube(step.cube);
      for (const std::string& m : plan::Split(step.rawSteps, ' ')) {
        views.push_back(cube.RotateCube(step.orientation, cube.cube));
        cube.Move(m, step.orientation);
      }
    }
    // Walk the rows from the first one with moves (shown at once); every
    // drawn picture shows the next view.
    size_t next = 0;
    const int first = list().currentG;
    EXPECT_TRUE(Slot(listView(), 0)->activeSelf()) << "the first row's pictures show at once";
    for (int row = first; row < list().lG; ++row) {
      if (row > first) d.Press("btn_NextRow");
      for (int slot = 0; slot < 16; ++slot) {
        if (!Slot(listView(), slot)->activeSelf()) break;
        ASSERT_LT(next, views.size());
        for (int k = 0; k < 9; ++k)
          ASSERT_EQ(Picture(listView(), slot, k),
                    "0" + std::to_string(k) + notation::ColourLetter(views[next][FRONT][k]))
              << "row " << row << " slot " << slot;
        ++next;
      }
    }
    EXPECT_EQ(next, views.size());
  }
  EXPECT_FALSE(d.Interactable("btn_NextSet"));
}

// In another language the list says everything in it (the pack's texts),
// and cuts the same rows: its first row with moves shows at once.
TEST_F(List, InSpanishTheListSpeaksSpanishAndCutsTheSameRows) {
  d.prefs().SetString("CurrentLanguage", "Spanish");
  const Lang spanish{"LanguagePackAll", "Spanish"};
  auto say = [&](const std::string& key) { return engine::PlainText(spanish.getString(key)); };
  OpenList(TextWith({{0, " R R\n"}, {8, "Turn Right\n U R U' R' U' F' U F\n\n"}}));
  EXPECT_EQ(Shown("InstructionsText"), say("ListLayer1") + "\n" + say("ListSet0"));
  EXPECT_EQ(Block(), "1. \n" + say("ListHoldOrange") + "\n  F F");
  EXPECT_EQ(list().moves,
            (std::vector<std::string>{"Yellow face pointing to top, Orange face pointing to you ",
                                      "F F ", ""}));
  EXPECT_EQ(list().currentG, 1);
  EXPECT_TRUE(Slot(listView(), 0)->activeSelf());
  EXPECT_EQ(d.TextOf("txt_NextRow"), spanish.getString("ListNextRow"));
  EXPECT_EQ(d.TextOf("txt_ListStart"), spanish.getString("ListStart"));
  for (int i = 0; i < 8; ++i) list().Next();
  EXPECT_EQ(Shown("InstructionsText"), say("ListLayer2") + "\n" + say("ListSet8"));
  EXPECT_EQ(Block(), "1. \n " + say("ListHoldOrange") + "\n   U F U' F' U' L' U L\n");
  list().Next();
  EXPECT_EQ(Block(), say("ListAlreadySolved"));
  for (const std::string& key : text_keys::ListKeys())
    EXPECT_NE(spanish.getString(key), Lang("LanguagePackAll", "English").getString(key)) << key;
}

TEST_F(List, AStoredLineThatIsNoMovesShowsNoSolution) {
  // Not a text the solver writes: neither view shows it as a solution, and
  // nothing replays the piece that is no move.
  const std::string text = TextWith({{12, " U X\n"}});
  Open(&text, nullptr);
  ShowList();
  EXPECT_FALSE(list().hasSolution());
  EXPECT_EQ(list().T->text(), "");
  EXPECT_EQ(d.CountLogLine("Invalid move encountered - X"), 0);
  EXPECT_EQ(d.CountLogLine("The stored solution cannot be read: set \"TopYellowPlus\" holds a "
                           "line that is no moves: \" U X\""),
            1);
}

TEST_F(List, WithoutASolutionTheListShowsNothing) {
  d.prefs().SetString("Solution", "not a solution");
  d.LoadScene(solution_test::kScene);
  d.StepFrame();
  // The toggle is hidden with the steps; the list, started anyway, stays empty.
  EXPECT_FALSE(d.IsShown("ViewToggle"));
  ShowList();
  EXPECT_FALSE(list().hasSolution());
  EXPECT_EQ(list().T->text(), "");
  EXPECT_FALSE(list().nextButton->interactable());
  list().Next();
  list().NextStep();
  EXPECT_EQ(list().current, 0);
}

}  // namespace
