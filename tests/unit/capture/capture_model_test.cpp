// The capture model on its own: no scene, no engine, no materials. What the
// capture screen shows and what Done hands on come from here.
#include "capture/capture_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using capture_draft::Draft;
using capture_orientation::Orientation;
using capture_orientation::Turn;
using notation::Facelet;

Grid Grey() {
  return Draft::Empty().colours;
}

// A model that counts its change notices.
struct Counted {
  CaptureModel model;
  int changes = 0;
  Counted() {
    // Captures this, so a Counted must stay where it was built: the callback of a copy would go on
    // raising the counter of the first object.
    model.onChanged = [this] { ++changes; };
  }
};

// Every pose the turns reach, with the turns from upright that reach it.
std::vector<Orientation> AllPoses() {
  // Tries all 36 pairs of top and front and keeps the ones Valid accepts. A face cannot be in
  // front while it or its opposite is on top, which leaves 6 x 4 = 24 poses, ordered by top, then
  // front.
  std::vector<Orientation> poses;
  for (int top = 0; top < 6; ++top)
    for (int front = 0; front < 6; ++front)
      if (capture_orientation::Valid({top, front})) poses.push_back({top, front});
  return poses;
}

TEST(CaptureModel, StartsAsTheEmptyDraft) {
  const CaptureModel model;
  EXPECT_EQ(model.draft(), Draft::Empty());
  EXPECT_FALSE(model.HasEntries());
  EXPECT_FALSE(model.Complete());
  EXPECT_FALSE(model.CanUndo());
  EXPECT_FALSE(model.Previewing());
  EXPECT_EQ(model.shownColours(), Grey());
  EXPECT_EQ(model.selected(), (Facelet{FRONT, 0}));
}

TEST(CaptureModel, ColoursReadTheFaceInFrontInTheOrderOfEveryPose) {
  // In each of the 24 poses, eight colours starting from the focus visit the
  // eight outer stickers of the face in front once each, in the order of
  // the pose, and come back to the focus.
  for (const Orientation& pose : AllPoses()) {
    SCOPED_TRACE(std::string(notation::kFaceNames[pose.top]) + " up, " +
                 notation::kFaceNames[pose.front] + " in front");
    CaptureModel model;
    // A new model starts upright and is turned into the pose step by step, so the selection
    // checked below is the one the turns themselves left behind.
    for (Turn turn : capture_orientation::TurnsTo(pose)) model.Turn(turn);
    ASSERT_EQ(model.pose(), pose);
    const capture_orientation::ReadingOrder* order = capture_orientation::OrderFor(pose);
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(model.selected(), (Facelet{pose.front, order->first}));
    std::vector<int> visited;
    for (int k = 0; k < 8; ++k) {
      // The sticker is noted before it is painted, because SetColor moves the selection on.
      visited.push_back(model.selected()->sticker);
      ASSERT_TRUE(model.SetColor(RED));
    }
    EXPECT_EQ(model.selected(), (Facelet{pose.front, order->first})) << "wraps to the first";
    // Rebuilds the route from the table alone: begin at first and keep following next until eight
    // stickers are listed. Upright this gives 0, 1, 2, 3, 5, 6, 7, 8, with the centre 4 left out.
    std::vector<int> expected{order->first};
    while (expected.size() < 8) expected.push_back(order->next[expected.back()]);
    EXPECT_EQ(visited, expected);
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(model.colours()[pose.front][i], i == 4 ? kSolvedFaceColours[pose.front] : RED);
  }
}

TEST(CaptureModel, AColourOnAnotherFaceMovesOnInTheFaceInFront) {
  CaptureModel model;
  ASSERT_TRUE(model.Select({TOP, 2}));
  ASSERT_TRUE(model.SetColor(YELLOW));
  EXPECT_EQ(model.colours()[TOP][2], YELLOW);
  // Index 2 carries over from Top to the face in front, where the upright order goes from 2 to 3,
  // hence Front 3 and not Top 3.
  EXPECT_EQ(model.selected(), (Facelet{FRONT, 3}));
}

TEST(CaptureModel, RefusedInputChangesNothing) {
  Counted c;
  c.model.SetColor(BLUE);  // Front 0 blue; the selection on Front 1
  // The state to compare with is taken after one accepted colour, so a refused call that wrongly
  // cleared or undid something would show.
  const Draft before = c.model.draft();
  const int changes = c.changes;
  const std::vector<std::pair<const char*, std::function<bool()>>> refused{
      {"a centre",
       [&] {
         return c.model.Select({RIGHT, 4});
       }},
      {"no such face",
       [&] {
         return c.model.Select({6, 1});
       }},
      {"no such sticker",
       [&] {
         return c.model.Select({FRONT, 9});
       }},
      {"no such colour", [&] { return c.model.SetColor(6); }},
      {"a negative colour", [&] { return c.model.SetColor(notation::kNoColour); }},
      {"greying a grey sticker", [&] { return c.model.ClearSelected(); }},
  };
  // The refused calls share one model and run in order. Greying is refused because the selection
  // is still Front 1, which is grey; had an earlier case moved it to Front 0, the call would
  // succeed.
  for (const auto& [name, act] : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(act());
    EXPECT_EQ(c.model.draft(), before);
    EXPECT_EQ(c.changes, changes) << "no change, no notice";
  }
  EXPECT_EQ(c.model.undoHistory().size(), 1u);
}

TEST(CaptureModel, EachChangeOfTheColoursIsOneUndoWithTheSelectionBeforeIt) {
  struct Case {
    const char* name;
    std::function<void(CaptureModel&)> change;
  };
  // Built by a lambda called on the spot so the grid can be const. Front 0 and Right 2 hold
  // different colours when solved, so the swap really alters it.
  const Grid scrambled = [] {
    Grid g = SolvedGrid();
    std::swap(g[FRONT][0], g[RIGHT][2]);
    return g;
  }();
  const std::vector<Case> cases{
      {"a colour", [](CaptureModel& m) { m.SetColor(ORANGE); }},
      {"a sticker greyed", [](CaptureModel& m) { m.ClearSelected(); }},
      {"clear", [](CaptureModel& m) { m.Clear(); }},
      {"a cube entered", [&](CaptureModel& m) { m.EnterColours(scrambled); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureModel model;
    // Something entered first, the selection moved by a turn and a tap.
    model.SetColor(WHITE);
    model.SetColor(WHITE);
    model.Turn(Turn::Left);
    // Front 0 is already white and is selected again here, so painting it orange and greying it
    // are both real changes. After the turn it also lies off the face in front, a selection that
    // Undo could not get by taking the first sticker of the pose.
    model.Select({FRONT, 0});
    const Grid colours = model.colours();
    const std::optional<Facelet> selected = model.selected();
    // The two whites are already in the history, so the cases are measured against this count and
    // not against zero.
    const size_t undos = model.undoHistory().size();
    c.change(model);
    ASSERT_EQ(model.undoHistory().size(), undos + 1);
    // Without a real change of colours here, the comparison after Undo would pass while proving
    // nothing.
    ASSERT_NE(model.colours(), colours);
    EXPECT_TRUE(model.Undo());
    EXPECT_EQ(model.colours(), colours);
    EXPECT_EQ(model.selected(), selected);
    EXPECT_EQ(model.undoHistory().size(), undos);
  }
}

TEST(CaptureModel, SelectionsTurnsAndSameColoursAreNoUndoSteps) {
  CaptureModel model;
  model.SetColor(GREEN);
  ASSERT_EQ(model.undoHistory().size(), 1u);
  // The first green moved the selection to Front 1, so it goes back to paint the same sticker
  // again.
  model.Select({FRONT, 0});
  model.SetColor(GREEN);  // the colour it has
  model.Turn(Turn::Up);
  model.Turn(Turn::Down);
  model.EnterColours(model.colours());  // the cube it shows
  EXPECT_EQ(model.undoHistory().size(), 1u);
  EXPECT_TRUE(model.Undo());
  EXPECT_FALSE(model.Undo()) << "back to where it began";
  EXPECT_EQ(model.colours(), Grey());
}

TEST(CaptureModel, UndoKeepsTheLatestChangesUpToItsLimit) {
  CaptureModel model;
  // The bound is inclusive, so this makes one change more than the history holds. With a limit of
  // 3 it would paint red, blue, red, blue; the undos then go back through red and blue to red.
  for (size_t k = 0; k <= CaptureModel::kUndoLimit; ++k) {
    model.Select({FRONT, 0});
    // Red and blue alternate because painting the colour a sticker already has adds no step.
    model.SetColor(static_cast<int32_t>(k % 2 == 0 ? RED : BLUE));
  }
  EXPECT_EQ(model.undoHistory().size(), CaptureModel::kUndoLimit);
  // The oldest change (grey to red) is the one dropped: undoing all leaves red.
  while (model.Undo()) {
  }
  EXPECT_EQ(model.colours()[FRONT][0], RED);
}

TEST(CaptureModel, StartAgainEmptiesEverythingAndForgetsUndo) {
  CaptureModel model;
  model.EnterColours(SolvedGrid());
  // Turned as well as filled, so equality with the empty draft also shows that the pose went back
  // to upright, not just that the colours went.
  model.Turn(Turn::Right);
  model.StartAgain();
  EXPECT_EQ(model.draft(), Draft::Empty());
  EXPECT_FALSE(model.CanUndo());
}

TEST(CaptureModel, EnteredCubesShowUprightWithCentresOfTheSchemeAndTheirChecks) {
  CaptureModel model;
  // Turned away first, so the upright pose expected below must come from EnterColours.
  model.Turn(Turn::Up);
  Grid odd = SolvedGrid();
  odd[FRONT][4] = RED;  // a centre that is not the scheme's
  odd[RIGHT][1] = 17;   // no colour
  CaptureModel::Marks check{};
  check[TOP][3] = true;
  check[BACK][4] = true;  // centres are never checked
  model.EnterColours(odd, check, "read from photos");
  EXPECT_EQ(model.pose(), Orientation{});
  EXPECT_EQ(model.selected(), (Facelet{FRONT, 0}));
  EXPECT_EQ(model.colours()[FRONT][4], GREEN);
  EXPECT_EQ(model.colours()[RIGHT][1], notation::kNoColour);
  EXPECT_TRUE(model.checks()[TOP][3]);
  EXPECT_FALSE(model.checks()[BACK][4]);
  EXPECT_EQ(model.notice(), "read from photos");

  // A turn keeps the word and the checks; a colour takes its sticker off the
  // checks and the word away.
  model.Turn(Turn::Down);
  EXPECT_EQ(model.notice(), "read from photos");
  model.Select({TOP, 3});
  model.SetColor(YELLOW);
  EXPECT_FALSE(model.checks()[TOP][3]);
  EXPECT_EQ(model.notice(), "");
}

TEST(CaptureModel, UndoTakesTheChecksOffTheStickersItChanges) {
  CaptureModel model;
  model.MarkForCheck({{FRONT, 0}, {FRONT, 1}, {FRONT, 4}});
  EXPECT_FALSE(model.checks()[FRONT][4]);
  model.Select({FRONT, 1});
  model.SetColor(RED);  // Front 1 leaves the checks
  // Painting took Front 1 off the checks, so it is marked again; otherwise Undo would have no
  // check there to remove.
  model.MarkForCheck({{FRONT, 1}});
  model.Undo();  // Front 1 grey again: its check goes, Front 0's stays
  EXPECT_TRUE(model.checks()[FRONT][0]);
  EXPECT_FALSE(model.checks()[FRONT][1]);
}

TEST(CaptureModel, RestoreShowsADraftAsItWasLeft) {
  struct Case {
    const char* name;
    std::function<void(Draft&)> edit;
    Orientation pose;
    Facelet selected;
  };
  const std::vector<Case> cases{
      {"as stored",
       [](Draft& d) {
         d.selected = Facelet{LEFT, 6};
       },
       {TOP, LEFT},
       {LEFT, 6}},
      {"no selection: the first of the pose",
       [](Draft& d) { d.selected.reset(); },
       {TOP, LEFT},
       {LEFT, 0}},
      {"a centre selected: the first of the pose",
       [](Draft& d) {
         d.selected = Facelet{LEFT, 4};
       },
       {TOP, LEFT},
       {LEFT, 0}},
      {"a pose no turn gives: upright",
       [](Draft& d) {
         d.pose = {TOP, BOTTOM};
         d.selected.reset();
       },
       {TOP, FRONT},
       {FRONT, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Counted counted;
    counted.model.SetColor(RED);  // an undo step from before
    Draft draft = Draft::Of(SolvedGrid());
    draft.colours[BACK][4] = RED;  // the centres are the scheme's whatever is stored
    draft.pose = {TOP, LEFT};
    c.edit(draft);
    // Both counters are read after the setup, which gives a notice of its own, so the differences
    // below belong to Restore alone.
    const uint64_t restores = counted.model.restores();
    const int changes = counted.changes;
    counted.model.Restore(draft);
    EXPECT_EQ(counted.model.colours(), SolvedGrid());
    EXPECT_EQ(counted.model.pose(), c.pose);
    EXPECT_EQ(counted.model.selected(), c.selected);
    EXPECT_EQ(counted.model.restores(), restores + 1);
    EXPECT_EQ(counted.changes, changes + 1);
    EXPECT_TRUE(counted.model.CanUndo()) << "Undo is kept";
  }
}

TEST(CaptureModel, APreviewLeavesTheEntryAsItWas) {
  Counted c;
  c.model.SetColor(RED);
  c.model.Turn(Turn::Left);
  const Draft entry = c.model.draft();
  const size_t undos = c.model.undoHistory().size();

  // This grid differs from the entry at Front 0, blue against red, so shown and entered colours
  // cannot be confused.
  Grid read = Grey();
  read[FRONT][0] = BLUE;
  c.model.PreviewColours(read);
  EXPECT_TRUE(c.model.Previewing());
  EXPECT_EQ(c.model.shownPose(), entry.pose) << "the pose stays until the preview turns";
  c.model.PreviewPose({BACK, TOP});
  c.model.PreviewPose({TOP, BOTTOM});  // no such pose: kept
  EXPECT_EQ(c.model.shownColours(), read);
  EXPECT_EQ(c.model.shownPose(), (Orientation{BACK, TOP}));
  EXPECT_EQ(c.model.shownSelection(), std::nullopt) << "nothing to enter while previewing";
  EXPECT_EQ(c.model.draft(), entry);

  const uint64_t restores = c.model.restores();
  c.model.EndPreview();
  EXPECT_FALSE(c.model.Previewing());
  EXPECT_EQ(c.model.shownColours(), entry.colours);
  EXPECT_EQ(c.model.shownPose(), entry.pose);
  EXPECT_EQ(c.model.shownSelection(), entry.selected);
  EXPECT_EQ(c.model.restores(), restores + 1) << "shown at once, not eased back";
  EXPECT_EQ(c.model.undoHistory().size(), undos);
}

TEST(CaptureModel, EveryChangeIsToldOnceAfterItIsMade) {
  Counted c;
  std::vector<Draft> seen;
  // Replaces the counting callback with one that also copies the draft at the moment of the
  // notice, so a notice sent too early would leave an old draft in seen.
  c.model.onChanged = [&] {
    ++c.changes;
    seen.push_back(c.model.draft());
  };
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"colour", [&] { c.model.SetColor(WHITE); }},
      {"select",
       [&] {
         c.model.Select({FRONT, 0});
       }},
      {"grey", [&] { c.model.ClearSelected(); }},
      {"turn", [&] { c.model.Turn(Turn::Up); }},
      {"clear", [&] { c.model.Clear(); }},
      {"undo", [&] { c.model.Undo(); }},
      {"enter", [&] { c.model.EnterColours(SolvedGrid()); }},
      {"check",
       [&] {
         c.model.MarkForCheck({{TOP, 0}});
       }},
      {"restore", [&] { c.model.Restore(Draft::Empty()); }},
      {"start again", [&] { c.model.StartAgain(); }},
  };
  // The changes run in order on one model and lean on each other: select returns to the sticker
  // that colour moved away from, grey needs that white sticker, and undo needs the steps before
  // it.
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const int before = c.changes;
    change();
    EXPECT_EQ(c.changes, before + 1);
    EXPECT_EQ(seen.back(), c.model.draft()) << "told after the change, not before";
  }
}

TEST(CaptureModel, GuidanceFollowsTheEntryNotAPreview) {
  CaptureModel model;
  // Eight presses fill the outer stickers of Front; the green centre makes the ninth green counted
  // below.
  for (int k = 0; k < 8; ++k) model.SetColor(GREEN);
  EXPECT_EQ(model.ColourCounts()[GREEN], 9);
  EXPECT_EQ(model.Hint().kind, entry_guidance::SwipeHint::Kind::kSwipe);
  model.PreviewColours(SolvedGrid());
  // The previewed solved cube has nine reds. One is the red centre of the entry, so the count did
  // not come from the preview.
  EXPECT_EQ(model.ColourCounts()[RED], 1);
  EXPECT_FALSE(model.Complete());
  model.EndPreview();
  model.EnterColours(SolvedGrid());
  EXPECT_TRUE(model.Complete());
  EXPECT_EQ(model.Hint().kind, entry_guidance::SwipeHint::Kind::kAllDone);
}

}  // namespace
