// The algorithm pages: the page table, the buttons' bounds, the panels and
// their captions, and that the panels teach the solver's own sequences.
#include "learn/algorithm_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text_keys.h"
#include "learn/algorithm_panels.h"
#include "learn_fixture.h"
#include "pictures/stacked_pictures.h"
#include "scenes/app_prefabs.h"
#include "solver/solver.h"

namespace {

using algorithm_pages::Pages;
using engine::GameObject;
using engine::HeadlessDriver;

// Opens the real screen through the menu and keeps a second Lang of its own in the same language.
// Expected texts come from that copy, so a screen that loaded the wrong language does not agree
// with itself by accident.
struct AlgorithmsScene {
  HeadlessDriver d;
  Lang lang;
  explicit AlgorithmsScene(const std::string& language = "English")
      : lang(kLanguagePack, language) {
    learn_test::OpenFromMenu(d, "btn_Algorithm", "Algorithms", language);
  }
  Algorithm& screen() { return d.ComponentOf<Algorithm>("AlgorithmsCanvas"); }
  GameObject& panel(int i) { return *d.Object("Tutorial").child(i); }
  std::string Text(const std::string& key) const { return lang.getString(key); }
  // A picture item keeps its caption in child 0; the item itself is child k of the panel.
  std::string CaptionOf(int panelIndex, int k) {
    return panel(panelIndex).child(k)->child(0)->GetComponent<engine::Text>()->text();
  }
  // Only panel `shown` of the tutorial is shown.
  void ExpectOnlyPanel(int shown, int page) {
    GameObject& tutorial = d.Object("Tutorial");
    for (int i = 0; i < tutorial.childCount(); ++i)
      EXPECT_EQ(tutorial.child(i)->activeSelf(), i == shown)
          << "panel " << i << " on page " << page;
  }
  // The six captions use consecutive text keys. With firstKey 26, items 0 to 5 must show the texts
  // of keys 26 to 31.
  void ExpectSixCaptions(int panelIndex, int firstKey) {
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(CaptionOf(panelIndex, k), Text(text_keys::AlgorithmKey(firstKey + k)))
          << "caption " << k << " of panel " << panelIndex;
  }
  // Walks by button presses, so the pages in between are shown too and leave their traces on
  // shared panels. The page must lie in 0..22: the screen holds at both ends, and currentTut would
  // not reach a number outside them.
  void GoTo(int page) {
    while (screen().currentTut < page) d.Press("btn_Next");
    while (screen().currentTut > page) d.Press("btn_Previous");
  }
};

TEST(AlgorithmPages, StartShowsPageZeroWithItsCaptionsAndPreviousDisabled) {
  AlgorithmsScene s;
  EXPECT_EQ(s.screen().currentTut, 0);
  // Compares addresses: the screen must use the Lang inside the global object, not a copy that
  // could fall out of step with it.
  EXPECT_EQ(s.screen().lang, &s.d.ComponentOf<Data>("Global").lang);
  ASSERT_EQ(s.d.Object("Tutorial").childCount(), algorithm_pages::kPanelCount);
  EXPECT_EQ(s.screen().Tuts.size(), static_cast<size_t>(algorithm_pages::kPanelCount));
  EXPECT_EQ(s.d.TextOf("instruction_text"), s.Text("Algorithm0"));
  // The comparison above would also pass if both lookups gave an empty text, so the text is
  // checked for content as well.
  EXPECT_FALSE(s.d.TextOf("instruction_text").empty());
  s.ExpectOnlyPanel(0, 0);
  s.ExpectSixCaptions(0, 1);
  EXPECT_FALSE(s.d.Interactable("btn_Previous"));
  EXPECT_TRUE(s.d.Interactable("btn_Next"));
  EXPECT_EQ(s.d.TextOf("txt_Next"), s.Text("Next"));
  EXPECT_EQ(s.d.TextOf("txt_MainMenu"), s.Text("MainMenu"));
}

TEST(AlgorithmPages, StartLoadsTheStoredLanguageAgain) {
  HeadlessDriver d;
  learn_test::OpenFromMenu(d, "btn_Algorithm", "Algorithms", "English");
  // The preference changes after the menu has already run in English, and the scene is then loaded
  // directly. Spanish texts can appear only if the screen reads the preference again when it
  // starts, and the global Lang has to change with it.
  d.prefs().SetString("CurrentLanguage", "Spanish");
  d.LoadScene("Algorithms");
  d.StepFrame();
  Lang spanish(kLanguagePack, "Spanish");
  EXPECT_EQ(d.TextOf("instruction_text"), spanish.getString("Algorithm0"));
  EXPECT_EQ(d.ComponentOf<Data>("Global").lang.getString("Next"), spanish.getString("Next"));
}

TEST(AlgorithmPages, LeafingThroughFollowsThePageTableBothWays) {
  AlgorithmsScene s("Japanese");
  // The ASSERT leaves just this lambda. On a wrong page the remaining checks for p are skipped,
  // while the loops below carry on with the next page.
  auto expectPage = [&](int p) {
    ASSERT_EQ(s.screen().currentTut, p);
    EXPECT_EQ(s.d.TextOf("instruction_text"), s.Text(Pages()[p].key)) << "page " << p;
    EXPECT_FALSE(s.d.TextOf("instruction_text").empty()) << "page " << p;
    s.ExpectOnlyPanel(Pages()[p].panel, p);
    // Page 22 is the last one, so Next is enabled for 0..21 and Previous for 1..22.
    EXPECT_EQ(s.d.Interactable("btn_Next"), p < 22) << "page " << p;
    EXPECT_EQ(s.d.Interactable("btn_Previous"), p != 0) << "page " << p;
  };
  for (int p = 1; p <= 22; ++p) {
    s.d.Press("btn_Next");
    expectPage(p);
  }
  // Page numbers and text keys are not the same series: page 22 shows the text of key 49, which is
  // why the lookups above go through the page table.
  EXPECT_EQ(s.d.TextOf("instruction_text"), s.Text("Algorithm49"));
  // PressButton reports false for a disabled button. The handler is therefore called directly
  // below, to see that it keeps to the range without help from the button.
  EXPECT_FALSE(s.d.PressButton("btn_Next"));
  // The binding itself at the end: the page stays and is shown again.
  int clicks = learn_test::Clicks(s.d);
  s.screen().Next();
  expectPage(22);
  EXPECT_EQ(learn_test::Clicks(s.d), clicks + 1);

  for (int p = 21; p >= 0; --p) {
    s.d.Press("btn_Previous");
    expectPage(p);
  }
  // The page number cannot show that the handler ran at this end, since it stays 0. The extra
  // click sound does.
  clicks = learn_test::Clicks(s.d);
  s.screen().Previous();
  expectPage(0);
  EXPECT_EQ(learn_test::Clicks(s.d), clicks + 1);
}

// Pages 0 and 1 share panel 0, and pages 2 and 3 share panel 1. Walking 3, 2, 1, 0 and then back
// to 3 shows that each visit writes its own captions, rather than keeping those of the page shown
// before.
TEST(AlgorithmPages, SharedPanelsRewriteTheirCaptionsAndPicturesOnEveryVisit) {
  AlgorithmsScene s("Spanish");
  s.GoTo(3);
  s.ExpectOnlyPanel(1, 3);
  s.ExpectSixCaptions(1, 26);
  // Within an item, child 1 is the counter-clockwise picture and child 2 the half turn. Both stay
  // in the scene, and the page decides which is active: the half turn on page 3, the other on page
  // 2.
  for (int k = 0; k < 6; ++k) {
    EXPECT_FALSE(s.panel(1).child(k)->child(1)->activeSelf());  // counter-clockwise
    EXPECT_TRUE(s.panel(1).child(k)->child(2)->activeSelf());   // half turn
  }
  s.d.Press("btn_Previous");
  s.ExpectSixCaptions(1, 15);
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(s.panel(1).child(k)->child(1)->activeSelf());
    EXPECT_FALSE(s.panel(1).child(k)->child(2)->activeSelf());
  }
  s.d.Press("btn_Previous");
  s.ExpectSixCaptions(0, 8);
  s.d.Press("btn_Previous");
  s.ExpectSixCaptions(0, 1);
  EXPECT_FALSE(s.d.Interactable("btn_Previous"));
  s.GoTo(3);
  s.ExpectSixCaptions(1, 26);
}

TEST(AlgorithmPages, PageSeventeenCaptionsItsThreeSteps) {
  AlgorithmsScene s;
  s.GoTo(17);
  s.ExpectOnlyPanel(15, 17);
  GameObject& steps = s.panel(15);
  // The captions are children 2, 5 and 8 of the panel, each closing a group of three, and take
  // keys 42, 43 and 44.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(steps.child(2 + 3 * k)->GetComponent<engine::Text>()->text(),
              s.Text(text_keys::AlgorithmKey(42 + k)));
}

TEST(AlgorithmPages, MainMenuButtonGoesBack) {
  AlgorithmsScene s;
  s.GoTo(5);
  s.d.Press("btn_MainMenu");
  s.d.StepFrame();
  EXPECT_EQ(s.d.sceneName(), "MainMenu");
}

// A minimal scene of the screen: panels whose children are plain texts, so
// that the captions the screen must not touch can be seen.
void BuildTextPanels(engine::World& world, int panels = algorithm_pages::kPanelCount) {
  // The component is added before the buttons because their handlers capture its pointer.
  GameObject* root = world.CreateObject("Screen");
  auto* pages = root->AddComponent<Algorithm>();
  engine::MakeText(root, "instruction_text", "");
  engine::MakeButton(root, "btn_Next", "", "", "button", [pages] { pages->Next(); });
  engine::MakeButton(root, "btn_Previous", "", "", "button", [pages] { pages->Previous(); });
  GameObject* tutorial = engine::MakePanel(root, "Tutorial");
  for (int i = 0; i < panels; ++i) {
    GameObject* panel = engine::MakePanel(tutorial, "P" + std::to_string(i));
    // Item k of panel i is named like P1.4 and its inner text P1.4.0, so a test can look up either
    // level. An item has one child, so pages 2 and 3 also run here without the two turn pictures.
    for (int k = 0; k < 9; ++k) {
      GameObject* item = engine::MakeText(panel, "P" + std::to_string(i) + "." + std::to_string(k),
                                          "scene " + std::to_string(k));
      engine::MakeText(item, item->name() + ".0", "inner");
    }
  }
  pages->Tutorial = tutorial;
}

TEST(AlgorithmPages, PageSeventeenWritesOnlyChildrenTwoFiveAndEight) {
  HeadlessDriver d;
  // The detour through the menu makes the global object from which the screen takes its language;
  // the plain scene registered below does not build one.
  learn_test::OpenFromMenu(d, "btn_Algorithm", "Algorithms");
  d.RegisterScene("TextPanels", [](engine::World& w) { BuildTextPanels(w); });
  d.LoadScene("TextPanels");
  d.StepFrame();
  Lang lang(kLanguagePack, "English");
  auto& screen = d.ComponentOf<Algorithm>("Screen");
  while (screen.currentTut < 17) screen.Next();
  for (int k = 0; k < 9; ++k) {
    // For k = 5 the remainder is 2 and the quotient 1, so the text of key 43 is expected. Items 0,
    // 1, 3, 4, 6 and 7 must keep the text they were built with.
    const std::string expected = k % 3 == 2 ? lang.getString(text_keys::AlgorithmKey(42 + k / 3))
                                            : "scene " + std::to_string(k);
    EXPECT_EQ(d.ComponentOf<engine::Text>("P15." + std::to_string(k)).text(), expected) << k;
  }
  // Pages 0..3 write child 0 of items 0..5 and nothing else.
  while (screen.currentTut > 3) screen.Previous();
  for (int k = 0; k < 9; ++k) {
    // Here the item's own text must survive, and the caption goes one level down. Items 6 to 8 lie
    // beyond the six captions, so their inner text stays as built.
    EXPECT_EQ(d.ComponentOf<engine::Text>("P1." + std::to_string(k)).text(),
              "scene " + std::to_string(k));
    EXPECT_EQ(d.ComponentOf<engine::Text>("P1." + std::to_string(k) + ".0").text(),
              k < 6 ? lang.getString(text_keys::AlgorithmKey(26 + k)) : "inner");
  }
}

// From page 4 on the panel number is the page number less 2. With panels 0 to 2 alone, page 22
// asks for panel 20 and shows nothing, but its text still changes; going back to page 4 brings P2
// into view again.
TEST(AlgorithmPages, ATutorialWithFewerPanelsShowsNoPanelForTheMissingOnes) {
  HeadlessDriver d;
  learn_test::OpenFromMenu(d, "btn_Algorithm", "Algorithms");
  d.RegisterScene("ThreePanels", [](engine::World& w) { BuildTextPanels(w, 3); });
  d.LoadScene("ThreePanels");
  d.StepFrame();
  auto& screen = d.ComponentOf<Algorithm>("Screen");
  Lang lang(kLanguagePack, "English");
  while (screen.currentTut < 22) screen.Next();
  EXPECT_EQ(d.TextOf("instruction_text"), lang.getString("Algorithm49"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(d.IsShown("P" + std::to_string(i)));
  while (screen.currentTut > 4) screen.Previous();
  EXPECT_TRUE(d.IsShown("P2"));
}

// ---- The panels ----

std::string TextureName(const engine::SpritePtr& s) {
  // A missing sprite or texture gives an empty name, which the tests below can report instead of
  // following a null pointer.
  return s && s->texture ? s->texture->name : "";
}

// Returns the texture names in child order, which is the stacking order: the border comes last.
std::vector<std::string> SceneLayers(HeadlessDriver& d, const std::string& picture) {
  std::vector<std::string> names;
  GameObject& stack = d.Object(picture + " layers");
  for (int i = 0; i < stack.childCount(); ++i)
    names.push_back(TextureName(stack.child(i)->GetComponent<engine::Image>()->sprite()));
  return names;
}

TEST(AlgorithmPanels, EveryMovePictureStacksItsBlocksUnderItsBorderOnceShown) {
  AlgorithmsScene s;
  // Layers are made when a picture is first shown: none yet on panel 20.
  EXPECT_EQ(s.d.Object("Panel 20 strip 0 move 0 layers").childCount(), 0);
  // Page 0 was shown on opening, so this visits the rest. The frame after each press lets the
  // pictures of the new page make their layers before they are examined.
  for (int p = 1; p <= 22; ++p) {
    s.d.Press("btn_Next");
    s.d.StepFrame();
  }
  int checked = 0;
  // Walks the whole tutorial tree with an explicit stack. Hidden panels are included, since their
  // layers remain after the page has been left.
  std::vector<GameObject*> todo{&s.d.Object("Tutorial")};
  while (!todo.empty()) {
    GameObject* o = todo.back();
    todo.pop_back();
    for (int i = 0; i < o->childCount(); ++i) todo.push_back(o->child(i));
    if (o->role().find("move-picture") == std::string::npos) continue;
    const std::string token = o->child(1)->GetComponent<engine::Text>()->text();
    const std::vector<std::string> layers = SceneLayers(s.d, o->name());
    ASSERT_GE(layers.size(), 10u) << o->name();
    EXPECT_EQ(layers.back(), token) << o->name();
    for (const std::string& name : layers) EXPECT_FALSE(name.empty()) << o->name();
    ++checked;
  }
  // Without a lower limit the test would pass with nothing checked if the role name changed and no
  // object matched.
  EXPECT_GT(checked, 100);
}

TEST(AlgorithmPanels, StripPicturesShowTheCubeJustBeforeEachMove) {
  AlgorithmsScene s;
  s.GoTo(15);
  s.d.StepFrame();
  // The expected layers are worked out apart from the scene, from the same picture sets and the
  // panel's data. Page 15 shows panel 13.
  auto sets = std::make_shared<pictures::PictureSets>();
  sets->InitializeMoves();
  const pictures::StackedPictures pictures(sets);
  const algorithm_panels::Panel& panel = algorithm_panels::Panels()[13];
  const std::vector<std::string> tokens = pictures::SplitMoves(panel.strips[0].moves);
  Grid grid = panel.strips[0].start;
  for (size_t k = 0; k < tokens.size(); ++k) {
    std::vector<std::string> expected;
    for (const auto& sprite : pictures.Layers(tokens[k], grid))
      expected.push_back(TextureName(sprite));
    EXPECT_EQ(SceneLayers(s.d, "Panel 13 strip 0 move " + std::to_string(k)), expected) << k;
    // The grid advances after the comparison, so picture k is checked against the state before
    // move k. After the loop it holds the state after the last move, which the solver then judges.
    grid = pictures::ApplyMoves(grid, tokens[k]);
  }
  // The insertion ends with the first two layers solved.
  MovesTest solver;
  solver.cube = grid;
  EXPECT_TRUE(solver.IsLayer2Complete());
  // The front centre is always Green: block 04 of the first picture.
  EXPECT_EQ(SceneLayers(s.d, "Panel 13 strip 0 move 0")[4], "04G");
}

// The moves a solver stage writes for a grid.
enum class Stage { CrossGreen, CornerGreenOrange, MiddleGreenOrange, MiddleRedGreen, LastLayer };

// Ties one strip of a panel to the solver call that should write it. The section is read for
// LastLayer cases and left empty for the others.
struct PanelCase {
  int panel;
  size_t strip;
  Stage stage;
  const char* section;  // last layer: the section whose first line is the strip
};

std::string SectionFirstLine(const std::string& text, const std::string& header) {
  const size_t at = text.find(header + "\n");
  // The marker cannot equal a strip, so a missing header fails the comparison and the message
  // names it.
  if (at == std::string::npos) return "<no " + header + ">";
  const size_t start = at + header.size() + 1;
  // For the text "TopEdges\n U R\n" and header TopEdges this returns " U R", leading space
  // included. If no newline follows, substr stops at the end of the text.
  return text.substr(start, text.find('\n', start) - start);
}

TEST(AlgorithmPanels, EverySequenceIsWhatTheSolverWritesForItsCase) {
  // Panels 2, 7 and 12, which are checked by their goal grids, and panel 15, whose three strips
  // belong to one call, have tests of their own below.
  const std::vector<PanelCase> cases{
      {3, 0, Stage::CrossGreen, ""},
      {4, 0, Stage::CrossGreen, ""},
      {5, 0, Stage::CrossGreen, ""},
      {5, 1, Stage::CrossGreen, ""},
      {6, 0, Stage::CrossGreen, ""},
      {8, 0, Stage::CornerGreenOrange, ""},
      {9, 0, Stage::CornerGreenOrange, ""},
      {10, 0, Stage::CornerGreenOrange, ""},
      {11, 0, Stage::CornerGreenOrange, ""},
      {13, 0, Stage::MiddleGreenOrange, ""},
      {14, 0, Stage::MiddleRedGreen, ""},
      {16, 0, Stage::LastLayer, "TopYellowPlus"},
      {17, 0, Stage::LastLayer, "TopYellowPlus"},
      {18, 0, Stage::LastLayer, "TopYellowCorner"},
      {19, 0, Stage::LastLayer, "TopCorners"},
      {20, 0, Stage::LastLayer, "TopEdges"},
  };
  for (const PanelCase& c : cases) {
    const algorithm_panels::Strip& strip = algorithm_panels::Panels()[c.panel].strips.at(c.strip);
    MovesTest solver;
    solver.cube = strip.start;
    std::string written;
    switch (c.stage) {
      case Stage::CrossGreen:
        solver.SetEdge(GREEN);
        written = solver.solution;
        break;
      case Stage::CornerGreenOrange:
        solver.SetCorner(GREEN, ORANGE);
        written = solver.solution;
        break;
      case Stage::MiddleGreenOrange:
        solver.SetLayer2Edge(GREEN, ORANGE);
        written = solver.solution;
        break;
      case Stage::MiddleRedGreen:
        solver.SetLayer2Edge(RED, GREEN);
        written = solver.solution;
        break;
      case Stage::LastLayer:
        solver.SolveLayer3();
        // SolveLayer3 runs the whole last layer and files its moves under headers in
        // completeSolution, so the strip is cut out of its section. The first two layers' calls
        // leave theirs in solution.
        written = SectionFirstLine(solver.completeSolution, c.section);
        EXPECT_TRUE(solver.IsStep5Layer3Complete()) << "panel " << c.panel;
        break;
    }
    // The solver puts a space before each move, so its text starts with one that the strip does
    // not have.
    EXPECT_EQ(written, " " + strip.moves) << "panel " << c.panel << " strip " << c.strip;
  }
}

TEST(AlgorithmPanels, LastLayerCasesAreTheOnesTheirTextsName) {
  // Gives a solver holding the strip's first grid with no move made, so the checks below describe
  // the case before it is solved.
  auto start = [](int panel) {
    MovesTest solver;
    solver.cube = algorithm_panels::Panels()[panel].strips[0].start;
    return solver;
  };
  // A Yellow line from left to right.
  MovesTest line = start(16);
  EXPECT_TRUE(line.ShouldLine());
  EXPECT_EQ(line.cube[TOP][3], YELLOW);
  EXPECT_EQ(line.cube[TOP][5], YELLOW);
  // Two Yellow edges, at the back and on the left.
  MovesTest l = start(17);
  EXPECT_TRUE(l.ShouldBackwardL());
  EXPECT_EQ(l.cube[TOP][1], YELLOW);
  EXPECT_EQ(l.cube[TOP][3], YELLOW);
  // Yellow cross, one Yellow corner on top, at the front left.
  MovesTest corners = start(18);
  EXPECT_TRUE(corners.IsStep1Layer3Complete());
  EXPECT_EQ(corners.cube[TOP][6], YELLOW);
  EXPECT_NE(corners.cube[TOP][0], YELLOW);
  EXPECT_NE(corners.cube[TOP][2], YELLOW);
  EXPECT_NE(corners.cube[TOP][8], YELLOW);
  // The top all Yellow, matching corners only at the back.
  MovesTest swap = start(19);
  EXPECT_TRUE(swap.IsStep2Layer3Complete());
  // Stickers 0 and 2 of a side are its two upper corners. Equal colours mean a matching pair,
  // which the back has and the front lacks.
  EXPECT_EQ(swap.cube[BACK][0], swap.cube[BACK][2]);
  EXPECT_NE(swap.cube[FRONT][0], swap.cube[FRONT][2]);
  // Corners in place, only the back edge right.
  MovesTest edges = start(20);
  EXPECT_TRUE(edges.IsStep3Layer3Complete());
  EXPECT_EQ(edges.cube[BACK][1], BLUE);
  EXPECT_NE(edges.cube[FRONT][1], GREEN);
  EXPECT_NE(edges.cube[RIGHT][1], ORANGE);
  EXPECT_NE(edges.cube[LEFT][1], RED);
}

TEST(AlgorithmPanels, WrongSlotStepsAreTheSolversExtractionAndInsertion) {
  const algorithm_panels::Panel& panel = algorithm_panels::Panels()[15];
  ASSERT_EQ(panel.strips.size(), 3u);
  MovesTest solver;
  solver.cube = panel.strips[0].start;
  // The Green-Orange edge sits flipped in its own slot.
  EXPECT_EQ(solver.cube[FRONT][5], ORANGE);
  EXPECT_EQ(solver.cube[RIGHT][3], GREEN);
  solver.SetLayer2Edge(GREEN, ORANGE);
  // The call handles a flipped edge in two parts. The extraction is already in completeSolution as
  // a finished line, while the insertion waits in solution as strips 1 and 2 joined;
  // ExecuteSolution must run before the second layer is complete.
  EXPECT_EQ(solver.completeSolution, " " + panel.strips[0].moves + "\n");
  EXPECT_EQ(solver.solution, " " + panel.strips[1].moves + " " + panel.strips[2].moves);
  solver.ExecuteSolution();
  EXPECT_TRUE(solver.IsLayer2Complete());
}

TEST(AlgorithmPanels, StageOverviewsShowTheStageDone) {
  const auto& panels = algorithm_panels::Panels();
  MovesTest cross, layer1, layer2;
  cross.cube = panels[2].goal;
  layer1.cube = panels[7].goal;
  layer2.cube = panels[12].goal;
  EXPECT_TRUE(cross.IsStep1Layer1Complete());
  // The stage after the one shown must still be open. A fully solved cube would meet the positive
  // checks but would be the wrong picture for these pages.
  EXPECT_FALSE(cross.IsStep2Layer1Complete());
  EXPECT_TRUE(layer1.IsStep2Layer1Complete());
  EXPECT_FALSE(layer1.IsLayer2Complete());
  EXPECT_TRUE(layer2.IsLayer2Complete());
  EXPECT_FALSE(layer2.IsStep5Layer3Complete());
}

}  // namespace
