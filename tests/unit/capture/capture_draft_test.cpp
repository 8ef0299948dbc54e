// The capture screen keeping the cube being entered across every way out, with
// Undo, Clear and Start again.
#include "app/capture_draft.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../app/capture_draft_samples.h"
#include "capture_fixture.h"
#include "cube/scramble.h"

namespace {

using capture_draft::Draft;
using capture_draft_samples::SomeEntries;
using capture_orientation::Orientation;

// Checks that a partly entered cube survives as text in the preferences and comes back unchanged.
// The first tests call Encode, Decode, Store, Load and Discard directly; the later ones drive the
// capture screen on the headless engine and compare what it shows with what Decode reads from the
// stored string. The string under this key is the link between two visits, so a return is tested
// by reloading the scene on the same driver or by copying the string into a fresh one. Where a
// used driver needs an empty start, the key is deleted before the scene is opened.
const std::string kDraftKey = "CaptureDraft";

// ---------------------------------------------------------------- the screen

class CaptureDraftScreen : public CaptureScene {
 protected:
  // Colours four stickers of the face in front with the buttons, taps
  // "Top 8", turns the cube once: half a cube's worth of ways to change it.
  void EnterSome() {
    // From Front 0 these four presses fill Front 0, 1, 2 and 3 and leave the focus on Front 5, as
    // the centre is skipped. With Top 8 and the Right 0 painted after the turn, six stickers on
    // three faces are entered, and the focus ends on Right 1.
    for (const char* b : {"btn_Red", "btn_White", "btn_Blue", "btn_Orange"}) d.Press(b);
    d.TapObject("Top 8");
    d.StepFrame();
    d.Press("btn_Yellow");  // Top 8; the focus moves on to "Front 0"
    screen().TurnLeft();
    d.Press("btn_Green");  // the first sticker of the new front face
  }
  Draft Stored() {
    const capture_draft::Decoded decoded = capture_draft::Decode(d.prefs().GetString(kDraftKey));
    // A helper that returns a value cannot use ASSERT, so a bad text is recorded as a failure and
    // an empty Draft is returned, which lets the calling test run on.
    EXPECT_TRUE(decoded.draft.has_value()) << decoded.problem;
    return decoded.draft.value_or(Draft{});
  }
  void Reopen() {
    // Unlike Open, this neither registers the scenes again nor touches the tutorial flag. It needs
    // an earlier Open on the same driver, and a scene that a test registered in between stays in
    // place.
    d.LoadScene("GetCubeV2");
    d.StepFrame();
  }
};

TEST_F(CaptureDraftScreen, EveryChangeIsStoredAtOnce) {
  Open();
  EXPECT_FALSE(d.prefs().HasKey(kDraftKey)) << "opening stores nothing";
  d.Press("btn_Red");
  EXPECT_EQ(Stored().colours[FRONT][0], RED);
  // The stored selection is the one after the press: the focus has already moved from Front 0 to
  // Front 1 when the draft is written.
  EXPECT_EQ(Stored().selected, (notation::Facelet{FRONT, 1}));
  d.TapObject("Front 6");
  d.StepFrame();
  EXPECT_EQ(Stored().selected, (notation::Facelet{FRONT, 6}));
  // A turn alone must be stored too. It changes two fields at once: the pose becomes top Front,
  // front Bottom, and the focus moves to the new front face's first sticker.
  screen().TurnUp();
  EXPECT_EQ(Stored().pose, (Orientation{FRONT, BOTTOM}));
  EXPECT_EQ(Stored().selected, (notation::Facelet{BOTTOM, 0}));
  EXPECT_EQ(Stored().colours, Shown());
}

TEST_F(CaptureDraftScreen, EveryWayBackShowsTheSameColoursSelectionAndPose) {
  struct Way {
    const char* name;
    void (*leave)(engine::HeadlessDriver&);
  };
  const std::vector<Way> ways{
      {"menu button", [](engine::HeadlessDriver& d) { d.Press("btn_MainMenu"); }},
      {"another scene (an advert's action)",
       [](engine::HeadlessDriver& d) { d.world().LoadScene("Algorithms"); }},
      {"back gesture", [](engine::HeadlessDriver& d) { d.world().Back(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    d.prefs().DeleteKey(kDraftKey);
    Open();
    EnterSome();
    const Grid colours = Shown();
    const std::string selected = Selected();
    const Orientation pose{screen().model.pose().top, screen().model.pose().front};
    way.leave(d);
    d.StepFrame();
    ASSERT_NE(d.sceneName(), "GetCubeV2");
    Reopen();
    EXPECT_EQ(Shown(), colours);
    EXPECT_EQ(Selected(), selected);
    EXPECT_EQ((Orientation{screen().model.pose().top, screen().model.pose().front}), pose);
    EXPECT_LT(engine::QuatAngle(d.Object("Torvic's cube").rotation(), screen().target), 0.5f);
  }
}

TEST_F(CaptureDraftScreen, ANewVisitRestoresTheStoredDraft) {
  Open();
  EnterSome();
  const std::string stored = d.prefs().GetString(kDraftKey);
  const Grid colours = Shown();
  const std::string selected = Selected();

  // A reload: a fresh app that finds only what was stored.
  engine::HeadlessDriver again;
  again.prefs().SetInt("CaptureCubeTutored", 1);
  again.prefs().SetString(kDraftKey, stored);
  RegisterAllScenes(again.world());
  again.LoadScene("MainMenu");
  again.StepFrame();
  again.Press("btn_CaptureCube");
  again.StepFrame();
  again.StepFrame();
  ASSERT_EQ(again.sceneName(), "GetCubeV2");
  auto& restored = again.ComponentOf<CaptureCube3>("CaptureCanvas");
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(again.MaterialOf(notation::StickerName({f, i})).mainTexture,
                colours[f][i] < 0 ? restored.Gray.mainTexture
                                  : restored.Materials[colours[f][i]].mainTexture)
          << f << " " << i;
  ASSERT_TRUE(restored.model.selected().has_value());
  EXPECT_EQ(notation::StickerName(*restored.model.selected()), selected);
}

TEST_F(CaptureDraftScreen, EveryStoredPoseIsShownAsItWasLeft) {
  // Each of the 24 poses: the camera sees its front face nearest and its top
  // face highest, and the colour presses read the face in front row by row.
  std::vector<Orientation> poses;
  for (int top = 0; top < 6; ++top)
    for (int front = 0; front < 6; ++front)
      if (capture_orientation::Valid({top, front})) poses.push_back({top, front});
  // Of the 36 pairs, six name the same face twice and six name opposite faces, which leaves 24.
  // The check keeps the loop below from passing on a shortened list.
  ASSERT_EQ(poses.size(), 24u);
  Open();
  for (const Orientation& pose : poses) {
    const std::string topName = notation::kFaceNames[pose.top];
    const std::string frontName = notation::kFaceNames[pose.front];
    SCOPED_TRACE("top " + topName + ", front " + frontName);
    Draft draft = Draft::Empty();
    draft.pose = pose;
    draft.selected.reset();  // the focus goes to the first sticker of the order
    ASSERT_TRUE(capture_draft::Store(draft));
    Reopen();
    const View v = Look(d, frontName);
    EXPECT_EQ(v.nearest, frontName);
    EXPECT_EQ(v.highest, topName);
    // Look reports cells as seen by the camera, so the expected sticker is worked out from
    // positions and not from the screen's own reading order. Cell (0, 0) is the top left, and
    // after one press the focus must be one column to the right, at (0, 1).
    EXPECT_EQ(Selected(), frontName + " " + std::to_string(v.cellToIndex.at({0, 0})));
    d.Press("btn_Blue");
    EXPECT_EQ(Selected(), frontName + " " + std::to_string(v.cellToIndex.at({0, 1})));
  }
}

TEST_F(CaptureDraftScreen, ARefusedDraftIsLoggedRemovedAndTheCubeStartsEmpty) {
  const std::string letters54(54, 'R');
  for (const std::string& stored :
       {std::string("Klingon"), std::string("1;") + letters54 + ";Front 0;Top;Front",
        capture_draft::Encode(SomeEntries()).substr(0, 40)}) {
    SCOPED_TRACE(stored);
    d.log().Clear();
    d.prefs().SetString(kDraftKey, stored);
    Open();
    EXPECT_EQ(Shown(), Draft::Empty().colours);
    EXPECT_EQ(Selected(), "Front 0");
    EXPECT_EQ(screen().model.pose().top, TOP);
    EXPECT_EQ(screen().model.pose().front, FRONT);
    EXPECT_EQ(
        d.CountLogLine("The capture draft is refused (" + capture_draft::Decode(stored).problem +
                       "); the capture screen starts from an empty cube"),
        1);
    EXPECT_FALSE(d.prefs().HasKey(kDraftKey));
  }
  // A value stored as a number is no draft either.
  d.prefs().SetInt(kDraftKey, 12);
  Open();
  EXPECT_EQ(Shown(), Draft::Empty().colours);
  EXPECT_FALSE(d.prefs().HasKey(kDraftKey));
}

TEST_F(CaptureDraftScreen, DoneKeepsARefusedCubeAndRemovesASolvedOne) {
  Open();
  // Registered after Open, because Open registers the full set of scenes; Reopen does not, so the
  // stub is still there when Done loads it.
  d.RegisterScene("solutionListWithDynamicImages",
                  [](engine::World& w) { w.CreateObject("Stub"); });
  const Grid cube = Scrambled(21);
  capture_draft::Store(Draft::Of(cube));
  Reopen();
  EXPECT_EQ(Shown(), cube);

  // One sticker changed: the colour set is impossible, the draft stays.
  d.TapObject("Front 0");
  d.StepFrame();
  // The remainder keeps the code within 0 to 5 and always different from the old one: ORANGE (4)
  // becomes 5, WHITE (5) becomes 0. One colour then appears ten times and another eight.
  const int32_t other = (cube[FRONT][0] + 1) % 6;
  d.Press(kColourButtons[other]);
  d.Press("btn_Done");
  EXPECT_TRUE(d.IsShown("MessageBox"));
  EXPECT_EQ(Stored().colours[FRONT][0], other);

  d.Press("btn_CloseMessage");
  d.Press("btn_Undo");
  EXPECT_EQ(Shown(), cube);
  // Planted to stand for a place saved in an earlier solution; a successful Done has to delete it
  // along with the draft.
  d.prefs().SetString("SolutionPlace", "the place in an earlier solution");
  d.Press("btn_Done");
  // Checked before the next frame: the draft is already gone when Done returns, while the scene
  // changes only with the StepFrame below.
  EXPECT_FALSE(d.prefs().HasKey(kDraftKey));
  EXPECT_FALSE(d.prefs().HasKey("SolutionPlace")) << "the new solution starts at its first step";
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "solutionListWithDynamicImages");
}

TEST_F(CaptureDraftScreen, ClosingTheTutorialKeepsACubeFilledInElsewhere) {
  // Another screen filled the draft in before the tutorial was ever seen.
  const Grid cube = Scrambled(4);
  capture_draft::Store(Draft::Of(cube));
  // Passing false leaves the flag unset, so the tutorial opens over a cube that is already filled
  // in. Closing it must not reset the colours to the empty start.
  Open(false);
  ASSERT_TRUE(d.IsShown("Tutorial"));
  EXPECT_EQ(Shown(), cube);
  d.Press("btn_TutorialNext0");
  d.Press("btn_TutorialSkip1");
  EXPECT_FALSE(d.IsShown("Tutorial"));
  EXPECT_EQ(Shown(), cube);
  EXPECT_EQ(Stored().colours, cube);
}

// ---------------------------------------------------------------- undo, clear, start again

TEST_F(CaptureDraftScreen, UndoTakesBackEachChangeBackToTheOpening) {
  Open();
  EXPECT_FALSE(d.Interactable("btn_Undo"));
  // Every state after a change, with the selection of the change undone.
  std::vector<Grid> states{Shown()};
  // Both lists are read by the number of the change: states[k] and selections[k] are what the
  // screen showed just before press k. states holds one entry more, the colours after the last
  // press.
  std::vector<std::string> selections;
  for (const char* b : {"btn_Red", "btn_Red", "btn_Green", "btn_Blue"}) {
    selections.push_back(Selected());
    d.Press(b);
    states.push_back(Shown());
  }
  // Painting a sticker its own colour changes nothing and is not a step.
  d.TapObject("Front 0");
  d.StepFrame();
  d.Press("btn_Red");
  EXPECT_EQ(Shown(), states.back());
  screen().TurnRight();  // turns are no sticker changes

  // Counts 3, 2, 1, 0: the test reads k before lowering it, so the unsigned index never wraps
  // inside the body.
  for (size_t k = selections.size(); k-- > 0;) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(d.Interactable("btn_Undo"));
    d.Press("btn_Undo");
    EXPECT_EQ(Shown(), states[k]);
    EXPECT_EQ(Selected(), selections[k]);
    EXPECT_EQ(Stored().colours, states[k]);
  }
  // Four undos use up the history, which shows that neither the repainted Front 0 nor the turn
  // added a step.
  EXPECT_FALSE(d.Interactable("btn_Undo"));

  // The history is this visit's: a reopened screen has nothing to undo.
  d.Press("btn_Red");
  Reopen();
  EXPECT_FALSE(d.Interactable("btn_Undo"));
}

TEST_F(CaptureDraftScreen, ClearAsksFirstAndUndoRestoresEverySticker) {
  Open();
  // Storing a full draft and reloading fills the cube without 48 presses and leaves nothing to
  // undo, so the Clear below is the first step in the history.
  const Grid cube = Scrambled(9);
  capture_draft::Store(Draft::Of(cube));
  Reopen();

  d.Press("btn_Clear");
  EXPECT_TRUE(d.IsShown("ConfirmBox"));
  EXPECT_EQ(d.TextOf("txt_Confirm"), english.getString("ConfirmClear"));
  EXPECT_EQ(d.TextOf("txt_ConfirmYes"), english.getString("Clear"));
  EXPECT_EQ(d.TextOf("txt_ConfirmNo"), english.getString("Cancel"));
  EXPECT_FALSE(d.IsShown("Torvic's cube"));
  d.Press("btn_ConfirmNo");
  EXPECT_FALSE(d.IsShown("ConfirmBox"));
  EXPECT_TRUE(d.IsShown("Torvic's cube"));
  // Saying no has to leave the colours alone; the cube is hidden only while the question shows.
  EXPECT_EQ(Shown(), cube);

  d.Press("btn_Clear");
  d.Press("btn_ConfirmYes");
  EXPECT_EQ(Shown(), Draft::Empty().colours);
  EXPECT_EQ(Stored().colours, Draft::Empty().colours);
  EXPECT_EQ(Selected(), "Front 0");

  // One Undo brings back all the stickers, so Clear counts as a single step, and the restored cube
  // is stored again as well.
  d.Press("btn_Undo");
  EXPECT_EQ(Shown(), cube);
  EXPECT_EQ(Stored().colours, cube);

  // With nothing entered there is nothing to lose: no question.
  d.prefs().DeleteKey(kDraftKey);
  Reopen();
  d.Press("btn_Clear");
  EXPECT_FALSE(d.IsShown("ConfirmBox"));
}

TEST_F(CaptureDraftScreen, StartAgainAsksThenEmptiesTheDraftAndTurnsTheCubeUpright) {
  Open();
  EXPECT_FALSE(d.Interactable("btn_StartAgain")) << "nothing to empty";
  EnterSome();
  ASSERT_TRUE(d.Interactable("btn_StartAgain"));
  const Grid colours = Shown();

  d.Press("btn_StartAgain");
  EXPECT_EQ(d.TextOf("txt_Confirm"), english.getString("ConfirmStartAgain"));
  EXPECT_EQ(d.TextOf("txt_ConfirmYes"), english.getString("StartAgain"));
  d.Press("btn_ConfirmNo");
  EXPECT_EQ(Shown(), colours);

  d.Press("btn_StartAgain");
  d.Press("btn_ConfirmYes");
  EXPECT_FALSE(d.IsShown("ConfirmBox"));
  EXPECT_EQ(Shown(), Draft::Empty().colours);
  EXPECT_EQ(screen().model.pose().top, TOP);
  EXPECT_EQ(screen().model.pose().front, FRONT);
  EXPECT_EQ(Selected(), "Front 0");
  EXPECT_FALSE(d.Interactable("btn_Undo"));
  EXPECT_FALSE(d.Interactable("btn_StartAgain"));
  Reopen();
  EXPECT_EQ(Shown(), Draft::Empty().colours);
}

}  // namespace

namespace {

// Another tab of the app shares the stored draft: its changes are seen and
// never written over without the user's answer.
TEST_F(CaptureDraftScreen, AnotherTabsChangeIsAskedAboutNeverWrittenOver) {
  Open();
  EnterSome();
  const Draft mine = Stored();
  Draft theirs = Draft::Of(SolvedGrid());
  theirs.colours[FRONT][0] = BLUE;
  const auto elsewhere = [&](const std::optional<Draft>& draft) {
    d.prefs().ChangeElsewhere(
        kDraftKey,
        draft ? std::optional<std::string>(capture_draft::Encode(*draft)) : std::nullopt);
    d.StepFrame();
  };

  // Keep this one: written back over theirs, as asked.
  elsewhere(theirs);
  ASSERT_TRUE(d.IsShown("ConfirmBox"));
  EXPECT_EQ(d.TextOf("txt_Confirm"), english.getString("DraftChangedElsewhere"));
  EXPECT_EQ(d.TextOf("txt_ConfirmYes"), english.getString("TakeOtherCube"));
  EXPECT_EQ(d.TextOf("txt_ConfirmNo"), english.getString("KeepThisCube"));
  EXPECT_EQ(Stored(), theirs) << "nothing written before the answer";
  d.Press("btn_ConfirmNo");
  EXPECT_EQ(Stored(), mine);
  EXPECT_EQ(Shown(), mine.colours);

  // Use the other: theirs shown and kept, one change Undo takes back.
  elsewhere(theirs);
  ASSERT_TRUE(d.IsShown("ConfirmBox"));
  d.Press("btn_ConfirmYes");
  EXPECT_EQ(Shown(), theirs.colours);
  EXPECT_EQ(Stored().colours, theirs.colours);
  d.Press("btn_Undo");
  EXPECT_EQ(Shown(), mine.colours);
  EXPECT_EQ(Stored().colours, mine.colours);

  // Solved (removed) there: start again here too, or keep it.
  elsewhere(std::nullopt);
  ASSERT_TRUE(d.IsShown("ConfirmBox"));
  EXPECT_EQ(d.TextOf("txt_Confirm"), english.getString("DraftGoneElsewhere"));
  EXPECT_EQ(d.TextOf("txt_ConfirmYes"), english.getString("StartAgain"));
  d.Press("btn_ConfirmYes");
  EXPECT_EQ(Shown(), Draft::Empty().colours);
  EXPECT_FALSE(d.prefs().HasKey(kDraftKey));
  d.Press("btn_Undo");
  EXPECT_EQ(Stored().colours, mine.colours);
  elsewhere(std::nullopt);
  EXPECT_TRUE(d.world().Back()) << "the back gesture keeps this one";
  EXPECT_EQ(Stored().colours, mine.colours);

  // The same cube there asks nothing; other keys are not the draft's.
  Draft same = Stored();
  elsewhere(same);
  EXPECT_FALSE(d.IsShown("ConfirmBox"));
  d.prefs().ChangeElsewhere("CurrentLanguage", "English");
  d.StepFrame();
  EXPECT_FALSE(d.IsShown("ConfirmBox"));
}

TEST_F(CaptureDraftScreen, AnotherTabsChangeDuringADialogWaitsAndStopsTheNextWrite) {
  Open();
  EnterSome();
  d.Press("btn_Scramble");
  Draft theirs = Draft::Of(SolvedGrid());
  d.prefs().ChangeElsewhere(kDraftKey, capture_draft::Encode(theirs));
  d.StepFrame();
  EXPECT_FALSE(d.IsShown("ConfirmBox")) << "the open dialog stays";
  // Applying a scramble would write the draft: the screen asks first.
  d.TypeInto("ScrambleInput", "R U", /*submit=*/true);
  ASSERT_TRUE(d.IsShown("ConfirmBox"));
  EXPECT_EQ(Stored(), theirs);
  d.Press("btn_ConfirmNo");
  EXPECT_EQ(Stored().colours, scramble::ScrambledCube(scramble::Read("R U").moves));
}

}  // namespace
