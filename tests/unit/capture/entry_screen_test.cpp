// The capture screen's other ways in and its guidance, on the headless
// engine: the keyboard, the colour counts, the swipe hint and outlines, a
// typed scramble, share links, and a scan from the camera or from photos.
// Every way in ends as one change that Undo takes back, in the draft.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/text_keys.h"
#include "capture/cube_scanner.h"
#include "capture/scramble_dialog.h"
#include "capture_fixture.h"
#include "cube/cube_link.h"
#include "cube/scramble.h"
#include "face_photo.h"

namespace {

using capture_draft::Draft;

// Drives the capture screen through its controls, keys, links, camera and photos, and checks what
// the user would see and what is kept. A test opens the screen, acts through the driver `d`, steps
// a frame where the screen needs one to respond, and then compares the shown colours, the stored
// draft and the texts. Texts are expected through the same language table as the screen's, so a
// changed wording breaks few tests. Undo is pressed after an entry to prove that it was one
// change. ScanScreen below adds rendered pictures of a known cube.
class EntryScreen : public CaptureScene {
 protected:
  // Loads the draft anew from storage instead of asking the screen, so a change that was shown but
  // not saved is noticed. Tests dereference the result directly and so need a draft to exist.
  std::optional<Draft> Stored() { return capture_draft::Load(); }
  // The outline is a child object of the sticker, switched on and off; its state says nothing
  // about why it is on, be it the selection or a check mark.
  bool Outlined(int face, int index) {
    return d.Object(notation::StickerName({face, index})).FindDescendant("Outline")->activeSelf();
  }
  // Names come in face order and then sticker order, so an expected list with several names has to
  // be written in that order too.
  std::vector<std::string> OutlinedStickers() {
    std::vector<std::string> out;
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 9; ++i)
        if (Outlined(f, i)) out.push_back(notation::StickerName({f, i}));
    return out;
  }
  // Keys are acted on in the frame after the press, so the frame is stepped here and callers can
  // check the result straight away.
  void Key(engine::Key key) {
    d.PressKey(key);
    d.StepFrame();
  }
  Grid Grey() { return Draft::Empty().colours; }
  std::string Text(const char* key) { return english.getString(key); }
};

// ---------------------------------------------------------------- keyboard

TEST_F(EntryScreen, KeysColourTurnAndClearAsTheControlsDo) {
  Open();
  // Letters colour the selected sticker and move on in the reading order.
  Key(engine::Key::W);
  Key(engine::Key::Y);
  Key(engine::Key::G);
  EXPECT_EQ(ColourOf(FRONT, 0), WHITE);
  EXPECT_EQ(ColourOf(FRONT, 1), YELLOW);
  EXPECT_EQ(ColourOf(FRONT, 2), GREEN);
  EXPECT_EQ(Selected(), "Front 3");
  // The centre, sticker 4, cannot be entered and is passed over: from Front 3, B colours 3, R
  // lands on 5 and O on 6, which leaves Front 7 selected.
  for (engine::Key k : {engine::Key::B, engine::Key::R, engine::Key::O}) Key(k);
  EXPECT_EQ(ColourOf(FRONT, 3), BLUE);
  EXPECT_EQ(ColourOf(FRONT, 5), RED);
  EXPECT_EQ(ColourOf(FRONT, 6), ORANGE);
  EXPECT_EQ(Selected(), "Front 7");
  // Backspace greys the selected sticker; Undo brings its colour back.
  d.TapObject("Front 5");
  d.StepFrame();
  ASSERT_EQ(Selected(), "Front 5");
  Key(engine::Key::Backspace);
  // On the model a grey sticker reads as 6, one past the colours 0 to 5; the draft is checked
  // against its own constant for no colour.
  EXPECT_EQ(ColourOf(FRONT, 5), 6);
  EXPECT_EQ(Stored()->colours[FRONT][5], notation::kNoColour);
  d.Press("btn_Undo");
  EXPECT_EQ(ColourOf(FRONT, 5), RED);

  // Arrows turn the cube as the swipes of their direction do.
  struct Case {
    engine::Key key;
    capture_orientation::Turn turn;
  };
  const Case cases[] = {{engine::Key::LeftArrow, capture_orientation::Turn::Left},
                        {engine::Key::UpArrow, capture_orientation::Turn::Up},
                        {engine::Key::RightArrow, capture_orientation::Turn::Right},
                        {engine::Key::DownArrow, capture_orientation::Turn::Down}};
  for (const Case& c : cases) {
    // Worked out before the key is pressed, from the pose the last case left: the cube is not set
    // upright again between the arrows.
    const capture_orientation::Orientation expected = capture_orientation::Turned(
        {screen().model.pose().top, screen().model.pose().front}, c.turn);
    Key(c.key);
    EXPECT_EQ(
        (capture_orientation::Orientation{screen().model.pose().top, screen().model.pose().front}),
        expected);
  }
}

TEST_F(EntryScreen, KeysWaitWhileADialogIsOpenAndEscapeClosesIt) {
  Open();
  d.Press("btn_Done");  // grey stickers: the message box opens
  ASSERT_TRUE(d.IsShown("MessageBox"));
  Key(engine::Key::R);
  Key(engine::Key::LeftArrow);
  EXPECT_EQ(ColourOf(FRONT, 0), 6);
  EXPECT_EQ(screen().model.pose().front, FRONT);
  Key(engine::Key::Escape);
  EXPECT_FALSE(d.IsShown("MessageBox"));
  EXPECT_EQ(d.sceneName(), "GetCubeV2") << "Escape closes a dialog, it does not leave";
  // With no dialog left to close, a further Escape must still not leave the screen.
  Key(engine::Key::Escape);
  EXPECT_EQ(d.sceneName(), "GetCubeV2");
  // Front 0 takes the colour, so the R pressed behind the dialog neither coloured a sticker nor
  // moved the selection on.
  Key(engine::Key::R);
  EXPECT_EQ(ColourOf(FRONT, 0), RED);
}

// ---------------------------------------------------------------- guidance

TEST_F(EntryScreen, ColourButtonsCountTheirStickersAndMarkMoreThanNine) {
  Open();
  // Cutting the four characters of "btn_" leaves the colour's name, so btn_White leads to
  // txt_CountWhite. An empty cube counts 1 of each colour because the centres are there from the
  // start.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(d.TextOf("txt_Count" + kColourButtons[k].substr(4)), "1/9");
  d.Press("btn_White");
  d.Press("btn_White");
  // Two stickers entered and the white centre make three.
  EXPECT_EQ(d.TextOf("txt_CountWhite"), "3/9");
  EXPECT_EQ(d.TextOf("txt_CountGreen"), "1/9");
  // Ten reds: the count shows it and the button is marked.
  Grid grid = Grey();
  // Eight reds around the green centre, one more on Top and the red centre of another face make
  // 10. The centre of Front must stay green, or the grid would not be one a user can enter.
  for (int i = 0; i < 9; ++i) grid[FRONT][i] = i == 4 ? GREEN : RED;
  grid[TOP][0] = RED;
  screen().EnterColours(grid);
  EXPECT_EQ(d.TextOf("txt_CountRed"), "10/9");
  // The mark is a word added to the button's role. Green, well under nine, keeps the plain role,
  // so being off nine is not enough: only too many is marked.
  EXPECT_EQ(d.Object("btn_Red").role(), "button colour red over");
  EXPECT_EQ(d.Object("btn_Green").role(), "button colour green");
  // The whole grid was one change, so a single Undo brings red back to its centre alone and the
  // mark goes with it.
  d.Press("btn_Undo");
  EXPECT_EQ(d.Object("btn_Red").role(), "button colour red");
}

TEST_F(EntryScreen, AHintNamesTheSwipeOnceTheFaceInFrontIsIn) {
  Open();
  EXPECT_EQ(d.TextOf("txt_Hint"), "");
  // Seven presses fill Front 0 to 3 and 5 to 7, the centre being passed over; Front 8 is the one
  // still grey, and the eighth press completes the face.
  for (int i = 0; i < 7; ++i) d.Press("btn_Green");
  EXPECT_EQ(d.TextOf("txt_Hint"), "") << "one sticker still grey";
  d.Press("btn_Green");
  EXPECT_EQ(d.TextOf("txt_Hint"), Text("SwipeHintLeft"));
  d.Swipe({300, 400}, {100, 400});  // left: the Right face comes to the front
  EXPECT_EQ(screen().model.pose().front, RIGHT);
  // The hint is about the face now in front: Right is still grey, so there is nothing to say until
  // it is filled.
  EXPECT_EQ(d.TextOf("txt_Hint"), "");
  screen().EnterColours(SolvedGrid());
  EXPECT_EQ(d.TextOf("txt_Hint"), Text("AllEntered"));
}

TEST_F(EntryScreen, TheSelectedStickerWearsTheOnlyThickOutline) {
  Open();
  d.StepFrame();
  EXPECT_EQ(OutlinedStickers(), std::vector<std::string>{"Front 0"});
  // Colouring Front 0 moves the selection to Front 1. The whole list is compared, so an outline
  // left behind on Front 0 would fail the test.
  d.Press("btn_Red");
  d.StepFrame();
  EXPECT_EQ(OutlinedStickers(), std::vector<std::string>{"Front 1"});
  d.TapObject("Right 6");
  d.StepFrame();
  EXPECT_EQ(OutlinedStickers(), std::vector<std::string>{"Right 6"});
  const engine::Color white{1, 1, 1, 1};
  EXPECT_EQ(d.ComponentOf<engine::MeshRenderer>("Right 6")
                .gameObject()
                ->FindDescendant("Outline")
                ->GetComponent<engine::MeshRenderer>()
                ->material()
                .color,
            white);
}

TEST_F(EntryScreen, InvalidSaysWhichCountsAreOffAndOutlinesImpossiblePieces) {
  Open();
  Grid grid = SolvedGrid();
  grid[FRONT][0] = RED;  // Red 10, Green 8 ...
  grid[FRONT][1] = RED;  // ... Red 11, Green 7: two corners and an edge no cube has
  Enter(grid);
  // Front 0 with Top 6 and Left 2 now reads Red, Yellow, Red, and no corner has a colour twice.
  // Front 1 with Top 7 reads Red, Yellow, which the edge between Top and Left already is, so it is
  // a second copy.
  d.Press("btn_Done");
  const std::string msg = d.TextOf("txt_Message");
  EXPECT_NE(msg.find(english.getString("Invalid")), std::string::npos);
  // Built from the same language strings as the message, with the colours in the order of their
  // indices: Red before Green. Only colours that are not at nine are listed. The message also
  // holds the general sentence, hence the search for a part of it.
  const std::string counts =
      Lang::ReplaceAll(english.getString("CountsOff"), "{counts}",
                       english.getString("Red") + " 11, " + english.getString("Green") + " 7");
  EXPECT_NE(msg.find(counts), std::string::npos) << msg;
  d.Press("btn_CloseMessage");
  d.StepFrame();
  // Front 0 / Top 6 / Left 2 and Front 1 / Top 7 are no real pieces.
  for (const char* s : {"Front 1", "Top 6", "Top 7", "Left 2"})
    EXPECT_TRUE(
        Outlined(notation::ParseStickerName(s)->face, notation::ParseStickerName(s)->sticker))
        << s;
  // Colouring a sticker takes its outline away.
  d.TapObject("Top 7");
  d.StepFrame();
  // Top 7 was yellow already, so the press changes no colour. The check mark has to go all the
  // same, since the user has now confirmed the sticker.
  d.Press("btn_Yellow");
  d.StepFrame();
  // The selected sticker has an outline of its own, so one on Top 7 counts as left over only if
  // the selection has moved on. The model's check mark, tested next, has no such exception.
  EXPECT_FALSE(Outlined(TOP, 7) && Selected() != "Top 7");
  EXPECT_FALSE(screen().model.checks()[TOP][7]);
}

// ---------------------------------------------------------------- scramble

TEST_F(EntryScreen, ATypedScrambleIsEnteredAsOneChangeInTheDraft) {
  Open();
  d.Press("btn_Red");  // something entered before
  // Holds one entered sticker, so that Undo has to restore the earlier entry and not merely an
  // empty cube.
  const Grid before = Shown();
  d.Press("btn_Scramble");
  ASSERT_TRUE(d.IsShown("ScrambleBox"));
  EXPECT_EQ(d.TextOf("txt_ScrambleTitle"), Text("ScrambleTitle"));
  // The three bytes after B are the typographic apostrophe U+2019, which many keyboards put in by
  // themselves. It must read as the plain one in the expected scramble below. Submitting from the
  // field applies the text without the button.
  d.TypeInto("ScrambleInput", "R U' F2 D B\xE2\x80\x99", /*submit=*/true);
  EXPECT_FALSE(d.IsShown("ScrambleBox"));
  const Grid expected = scramble::ScrambledCube(scramble::Read("R U' F2 D B'").moves);
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(Stored()->colours, expected);
  EXPECT_EQ(screen().model.pose().front, FRONT);
  EXPECT_EQ(screen().model.pose().top, TOP);
  d.Press("btn_Undo");
  EXPECT_EQ(Shown(), before);
}

TEST_F(EntryScreen, ABadScrambleNamesTheMoveAndKeepsTheDialog) {
  Open();
  d.Press("btn_Scramble");
  // The move number n counts from 1, while from and length give the place in the text, counted
  // from 0. In "R U Rw" the third move starts at 4 and is 2 long.
  struct Case {
    const char* text;
    const char* key;
    int n;
    const char* move;
    size_t from, length;
  };
  const Case cases[] = {
      {"R U Rw", "ScrambleWide", 3, "Rw", 4, 2},
      {"R u2 F", "ScrambleLowerCase", 2, "u2", 2, 2},
      {"R x", "ScrambleRotation", 2, "x", 2, 1},
      {"M2 U", "ScrambleSlice", 1, "M2", 0, 2},
      {"R U Q2 F", "ScrambleNotAMove", 3, "Q2", 4, 2},
  };
  auto& field = d.ComponentOf<engine::InputField>("ScrambleInput");
  for (const Case& c : cases) {
    d.TypeInto("ScrambleInput", c.text);
    d.Press("btn_ScrambleApply");
    EXPECT_TRUE(d.IsShown("ScrambleBox")) << c.text;
    // Each message is a template: the move's number and its text are put in for {n} and {move},
    // which shows that the right move was blamed, not just that something was.
    std::string expected = Lang::ReplaceAll(english.getString(c.key), "{n}", std::to_string(c.n));
    expected = Lang::ReplaceAll(expected, "{move}", c.move);
    EXPECT_EQ(d.TextOf("txt_ScrambleError"), expected);
    // The faulty move alone is selected in the field. A missing selection ends the test here,
    // before it is dereferenced.
    const auto selection = field.TakeSelection();
    ASSERT_TRUE(selection) << c.text;
    EXPECT_EQ(selection->from, c.from) << c.text;
    EXPECT_EQ(selection->length, c.length) << c.text;
  }
  // Spaces hold no move at all. Typing them clears the last complaint, and only applying them
  // brings the one about an empty scramble.
  d.TypeInto("ScrambleInput", "   ");
  EXPECT_EQ(d.TextOf("txt_ScrambleError"), "") << "typing takes the complaint away";
  d.Press("btn_ScrambleApply");
  EXPECT_EQ(d.TextOf("txt_ScrambleError"), Text("ScrambleEmpty"));
  EXPECT_EQ(Shown(), Grey()) << "nothing entered";
  // Escape closes it; the text stays for next time.
  Key(engine::Key::Escape);
  EXPECT_FALSE(d.IsShown("ScrambleBox"));
  d.Press("btn_Scramble");
  // The dialog is the same one hidden and shown again, so the three spaces are still in its field.
  EXPECT_EQ(field.text(), "   ");
  EXPECT_TRUE(d.world().Back());
  EXPECT_FALSE(d.IsShown("ScrambleBox")) << "the back gesture closes it";
  EXPECT_EQ(d.sceneName(), "GetCubeV2");
}

TEST_F(EntryScreen, NothingTypedIsCutAndATextTooLongIsRefusedInTheDialog) {
  Open();
  d.Press("btn_Red");
  const Grid before = Shown();
  std::string rs, us;
  // Each text is 200 moves of two bytes, 400 bytes in all, so that whatever is added next lies
  // beyond byte 400.
  for (int k = 0; k < 200; ++k) rs += "R ", us += "U ";
  d.Press("btn_Scramble");
  // 401 bytes: the last move is read too, and it is no move.
  d.TypeInto("ScrambleInput", rs + "Q");
  d.Press("btn_ScrambleApply");
  EXPECT_TRUE(d.IsShown("ScrambleBox"));
  EXPECT_EQ(d.TextOf("txt_ScrambleError"),
            Lang::ReplaceAll(Lang::ReplaceAll(Text("ScrambleNotAMove"), "{n}", "201"), "{move}",
                             "Q"));
  EXPECT_EQ(Shown(), before);
  // Past 400 bytes the cube is the one of every move typed.
  d.TypeInto("ScrambleInput", us + "F2");
  d.Press("btn_ScrambleApply");
  EXPECT_FALSE(d.IsShown("ScrambleBox"));
  EXPECT_EQ(Shown(), scramble::ScrambledCube(scramble::Read(us + "F2").moves));
  EXPECT_NE(Shown(), scramble::ScrambledCube(scramble::Read(us).moves));
  const Grid entered = Shown();

  // More than the field takes: said in the dialog; nothing entered, not
  // the scramble applied before either.
  std::string huge;
  while (huge.size() < 1200 * 1000) huge += "R U ";
  d.Press("btn_Scramble");
  d.TypeInto("ScrambleInput", huge);
  d.Press("btn_ScrambleApply");
  EXPECT_TRUE(d.IsShown("ScrambleBox"));
  // The size is given in units of 1024 bytes, rounded up: 1,200,000 / 1024 is 1171.9, shown as
  // 1172, against a limit of 1024.
  std::string tooLong = Lang::ReplaceAll(Text("ScrambleTooLong"), "{n}", "1172");
  EXPECT_EQ(d.TextOf("txt_ScrambleError"), Lang::ReplaceAll(tooLong, "{max}", "1024"));
  EXPECT_EQ(Shown(), entered);
  EXPECT_TRUE(d.HasLogLine("Scramble refused: 1200000 bytes"));
  // A text that fits is taken again.
  d.TypeInto("ScrambleInput", "F");
  d.Press("btn_ScrambleApply");
  EXPECT_EQ(Shown(), scramble::ScrambledCube(scramble::Read("F").moves));
}

// ---------------------------------------------------------------- links

TEST_F(EntryScreen, ALinkOpensTheCaptureScreenWithItsCubeAndTheDraftStaysUnderUndo) {
  // This test starts from the main menu and not from Open(), so it prepares everything itself. The
  // draft has to be stored before the link arrives, because the capture screen picks it up when it
  // opens.
  d.prefs().SetInt("CaptureCubeTutored", 1);
  // A cube half entered earlier, left in the draft.
  Draft earlier = Draft::Empty();
  earlier.colours[FRONT][0] = RED;
  earlier.colours[TOP][8] = BLUE;
  ASSERT_TRUE(capture_draft::Store(earlier));
  RegisterAllScenes(d.world());
  d.LoadScene("MainMenu");
  d.StepFrame();
  const Grid cube = scramble::ScrambledCube(scramble::Read("F R2 U' L D2 B").moves);
  d.links().Open(cube_link::Fragment(cube));
  // More frames than for a link on the open capture screen: here the scene has to change as well.
  d.StepFrames(3);
  ASSERT_EQ(d.sceneName(), "GetCubeV2");
  EXPECT_FALSE(d.IsShown("ConfirmBox")) << "opened from elsewhere: nothing to ask";
  EXPECT_EQ(Shown(), cube);
  EXPECT_EQ(Stored()->colours, cube);
  // The stored draft is loaded first and the link's cube goes in on top as a change, so one Undo
  // leads back to the draft, on the screen and in storage.
  d.Press("btn_Undo");
  EXPECT_EQ(Shown(), earlier.colours) << "the draft that was there comes back";
  EXPECT_EQ(Stored()->colours, earlier.colours);
  // Any other fragment is not ours.
  d.links().Open("#section");
  d.StepFrame();
  EXPECT_EQ(Shown(), earlier.colours);
  EXPECT_FALSE(d.IsShown("ConfirmBox"));
}

TEST_F(EntryScreen, ALinkWhileEnteringAsksFirstAndUndoBringsTheEntryBack) {
  Open();
  // Nothing entered yet: the link's cube comes in at once.
  const Grid first = scramble::ScrambledCube(scramble::Read("B' D").moves);
  d.links().Open(cube_link::Fragment(first));
  d.StepFrame();
  EXPECT_FALSE(d.IsShown("ConfirmBox"));
  EXPECT_EQ(Shown(), first);

  // With stickers entered, the screen asks; no keeps everything as it was.
  d.TapObject("Front 0");
  d.StepFrame();
  d.Press("btn_Yellow");
  const Grid entered = Shown();
  // The raw stored text is kept, so that a difference in any part of the draft would show, not
  // only one in its colours.
  const std::string stored = d.prefs().GetString("CaptureDraft");
  const Grid other = scramble::ScrambledCube(scramble::Read("R U R' U'").moves);
  d.links().Open(cube_link::Fragment(other));
  d.StepFrame();
  ASSERT_TRUE(d.IsShown("ConfirmBox"));
  EXPECT_EQ(d.TextOf("txt_Confirm"), Text("LinkReplace"));
  EXPECT_EQ(d.TextOf("txt_ConfirmYes"), Text("OpenLink"));
  EXPECT_EQ(Shown(), entered) << "nothing changes before the answer";
  d.Press("btn_ConfirmNo");
  EXPECT_EQ(Shown(), entered);
  EXPECT_EQ(d.prefs().GetString("CaptureDraft"), stored);

  // Yes: the link's cube, one change that Undo takes back.
  d.links().Open(cube_link::Fragment(other));
  d.StepFrame();
  ASSERT_TRUE(d.IsShown("ConfirmBox"));
  d.Press("btn_ConfirmYes");
  EXPECT_EQ(Shown(), other);
  EXPECT_EQ(Stored()->colours, other);
  d.Press("btn_Undo");
  EXPECT_EQ(Shown(), entered);
  EXPECT_EQ(Stored()->colours, entered);
  // The same cube again asks nothing: no colours would be lost.
  d.links().Open(cube_link::Fragment(entered));
  d.StepFrame();
  EXPECT_FALSE(d.IsShown("ConfirmBox"));
}

TEST_F(EntryScreen, ALinkWaitsWhileADialogOrAScanIsUp) {
  Open();
  // An entered sticker is needed for this test: on an empty cube the link would come in without a
  // question and the box would not appear.
  d.Press("btn_Red");
  const Grid cube = scramble::ScrambledCube(scramble::Read("L F").moves);
  d.Press("btn_Scramble");
  d.links().Open(cube_link::Fragment(cube));
  // The link is held back, not dropped. It is still there when the dialog closes and is taken up
  // in the next frame.
  d.StepFrames(2);
  EXPECT_FALSE(d.IsShown("ConfirmBox")) << "the dialog stays as it is";
  d.Press("btn_ScrambleCancel");
  d.StepFrame();
  EXPECT_TRUE(d.IsShown("ConfirmBox")) << "then the link is asked about";
  d.Press("btn_ConfirmYes");
  EXPECT_EQ(Shown(), cube);
}

TEST_F(EntryScreen, ABadLinkSaysWhatIsWrongAndKeepsTheCubeAndTheDraft) {
  Open();
  const Grid cube = scramble::ScrambledCube(scramble::Read("R U").moves);
  screen().EnterColours(cube);
  const std::string stored = d.prefs().GetString("CaptureDraft");
  // Leaves out the six characters of "#cube=" and keeps the letters alone, one for each of the 54
  // stickers.
  std::string letters = cube_link::Fragment(cube).substr(6);
  struct Case {
    std::string fragment;
    std::string message;
  };
  const std::string red = english.getString("Red"), green = english.getString("Green");
  std::string tenReds = cube_link::Fragment(SolvedGrid());
  // Index 6 is the first letter after "#cube=", the green Front 0. Made red, it gives Red 10 and
  // Green 8, with the length and every letter still valid.
  tenReds[6] = 'R';
  // A control character has no visible form, so the message names it by its code point, such as
  // U+000A for a line break.
  const auto control = [&](const char* n, const char* shown) {
    return Lang::ReplaceAll(Lang::ReplaceAll(english.getString("LinkControl"), "{n}", n), "{char}",
                            shown);
  };
  // Places count from 1. The cases with a wrong letter replace one and keep all 54, so the length
  // is not what is complained about. The null character is added as a char of its own, because a
  // string made from a literal would end there.
  const std::vector<Case> cases = {
      {"#cube=" + letters.substr(0, 50),
       Lang::ReplaceAll(english.getString("LinkLength"), "{n}", "50")},
      {"#cube=GGQ" + letters.substr(3),
       Lang::ReplaceAll(Lang::ReplaceAll(english.getString("LinkLetter"), "{n}", "3"), "{char}",
                        "Q")},
      {"#cube=GG\n" + letters.substr(3), control("3", "U+000A")},
      {std::string("#cube=GG") + '\0' + letters.substr(3), control("3", "U+0000")},
      {"#cube=G\x7F" + letters.substr(2), control("2", "U+007F")},
      {tenReds,
       Lang::ReplaceAll(english.getString("LinkCounts"), "{counts}", red + " 10, " + green + " 8")},
  };
  for (const Case& c : cases) {
    d.links().Open(c.fragment);
    d.StepFrame();
    EXPECT_EQ(d.TextOf("txt_Message"), c.message);
    EXPECT_TRUE(d.IsShown("MessageBox"));
    EXPECT_EQ(Shown(), cube) << "the cube stays";
    EXPECT_EQ(d.prefs().GetString("CaptureDraft"), stored) << "the draft stays";
    d.Press("btn_CloseMessage");
  }
  // EnterColours made the one entry; five refused links added none.
  EXPECT_EQ(screen().model.undoHistory().size(), 1u) << "nothing to undo but the entry";

  // From another screen the capture screen opens with its draft as it was,
  // and says what is wrong with the link.
  d.LoadScene("MainMenu");
  d.StepFrame();
  d.links().Open("#cube=" + letters.substr(0, 50));
  d.StepFrames(3);
  ASSERT_EQ(d.sceneName(), "GetCubeV2");
  EXPECT_EQ(d.TextOf("txt_Message"),
            Lang::ReplaceAll(english.getString("LinkLength"), "{n}", "50"));
  EXPECT_EQ(Shown(), cube);
  EXPECT_EQ(d.prefs().GetString("CaptureDraft"), stored);
  // The draft is loaded as the starting point, not as a change, and a refused link changes
  // nothing, so there is nothing to undo.
  EXPECT_FALSE(d.Interactable("btn_Undo"));
}

// ---------------------------------------------------------------- scan

class ScanScreen : public EntryScreen {
 protected:
  // The cube the pictures are rendered from; shoot.cube holds its true colours, which the readings
  // are compared with. Tests that need glare replace it before rendering.
  photogen::Shoot shoot = photogen::MakeShoot(21, photogen::Condition::kDaylight, 0);
  // Time stamp of the next camera frame, in seconds. It runs on from one Show to the next, so the
  // scanner sees one continuous stream.
  double t = 0;

  // The frame is handed over before the step, so the step finds it. At 30 frames a second, 20
  // frames are two thirds of a second, enough for a face to be taken without a tap.
  void Show(const photogen::Image& image, int frames) {
    for (int k = 0; k < frames; ++k) {
      d.camera().ShowFrame(image.rgba, image.width, image.height, t);
      t += 1.0 / 30;
      d.StepFrame(1.0f / 30);
    }
  }
  photogen::Image Face(int face) { return photogen::RenderFace(shoot, face, 640, 480); }
  // Looked up on each call, so it stays right after the scene has been opened again.
  CubeScanner& scanner() { return d.ComponentOf<CubeScanner>("CaptureCanvas"); }
  engine::PickedPhoto Photo(int face, const std::string& name) {
    photogen::Image image = Face(face);
    return {name, image.width, image.height, std::move(image.rgba)};
  }
  engine::PickedPhoto Picture(photogen::Image image, const std::string& name) {
    return {name, image.width, image.height, std::move(image.rgba)};
  }
  // The scan's word `key` for the face asked for now: {seen} the colour of
  // the face seen, {name} a photo's name.
  std::string Word(const char* key, int32_t seen = -1, const std::string& name = "") {
    const auto colour = [this](int32_t c) {
      // A negative colour stands for none and leaves the place empty, for messages that name no
      // face seen.
      return c < 0 ? std::string() : english.getString(std::string(text_keys::kColourKeys[c]));
    };
    // The face asked for is read from the session now, so the word has to be built after the step
    // that took or refused a picture, and while a face is still being asked for.
    const int asked = scanner().session().Asked();
    std::string w = english.getString(key);
    // Status texts can carry colour tags, so the file name goes in as literal text.
    w = Lang::ReplaceAll(w, "{name}", engine::LiteralText(name));
    w = Lang::ReplaceAll(w, "{seen}", colour(seen));
    w = Lang::ReplaceAll(w, "{asked}", colour(kSolvedFaceColours[asked]));
    return Lang::ReplaceAll(w, "{hold}", english.getString(text_keys::ScanHoldKey(asked)));
  }
};

TEST_F(ScanScreen, SixFacesFromTheCameraFillTheCubeAsOneChange) {
  Open();
  d.Press("btn_Orange");
  const Grid before = Shown();
  // The camera is held in its starting state, so that the waiting message can be seen before the
  // first frame.
  d.camera().SetStartsAs(engine::CameraStatus::kStarting);
  d.Press("btn_Scan");
  EXPECT_EQ(d.camera().Starts(), 1);
  EXPECT_DOUBLE_EQ(d.camera().GuideFraction(), scan::kGuideFraction) << "the reader's guide";
  d.StepFrame();
  EXPECT_TRUE(d.IsShown("ScanView"));
  EXPECT_TRUE(d.IsShown("CameraView"));
  EXPECT_FALSE(d.IsShown("ColourButtons"));
  EXPECT_EQ(d.TextOf("txt_ScanStatus"), Text("ScanStarting"));
  EXPECT_EQ(Shown(), Grey()) << "the scan starts from nothing read";
  d.camera().SetStatus(engine::CameraStatus::kRunning);

  // Each pair is the face on top, then the face in front. Top is shown with Back above it and
  // Bottom with Front above it, which tells the user how to hold the cube.
  const std::array<capture_orientation::Orientation, 6> poses = {
      {{TOP, FRONT}, {TOP, RIGHT}, {TOP, BACK}, {TOP, LEFT}, {BACK, TOP}, {FRONT, BOTTOM}}};
  for (int f = 0; f < 6; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(d.TextOf("txt_ScanPrompt"), english.getString("ScanFace" + std::to_string(f)));
    EXPECT_EQ((capture_orientation::Orientation{screen().model.shownPose().top,
                                                screen().model.shownPose().front}),
              poses[f])
        << "the model shows the face asked for";
    Show(Face(f), 20);
    // The sixth face ends the scan and closes its view, so these checks apply to the first five
    // only. By then the model has already turned to the next face, hence f + 1.
    if (f < 5) {
      // Its colours show at once; swipes and taps do not turn the model.
      for (int i = 0; i < 9; ++i) EXPECT_EQ(ColourOf(f, i), shoot.cube[f][i]);
      d.Swipe({300, 400}, {100, 400});
      EXPECT_EQ((capture_orientation::Orientation{screen().model.shownPose().top,
                                                  screen().model.shownPose().front}),
                poses[f + 1]);
    }
  }
  // Back on the capture view with the cube read, upright.
  EXPECT_FALSE(d.IsShown("ScanView"));
  EXPECT_TRUE(d.IsShown("ColourButtons"));
  EXPECT_EQ(d.camera().Stops(), 1);
  EXPECT_EQ(Shown(), shoot.cube);
  EXPECT_EQ(Stored()->colours, shoot.cube);
  EXPECT_EQ(screen().model.pose().front, FRONT);
  EXPECT_EQ(screen().model.pose().top, TOP);
  // Six faces of 20 frames make 120, so nearly all of them must have reached the reader.
  EXPECT_GT(scanner().FramesRead(), 100);
  d.Press("btn_Undo");
  EXPECT_EQ(Shown(), before);
}

TEST_F(ScanScreen, ATapTakesAFaceAndPreviousAsksForItAgain) {
  Open();
  d.Press("btn_Scan");
  // Two frames are too few for the face to be taken by itself, so the step to the next face below
  // is due to the tap.
  Show(Face(0), 2);
  EXPECT_EQ(scanner().session().Asked(), 0);
  EXPECT_FALSE(d.Interactable("btn_ScanPrevious"));
  d.Press("CameraView");
  EXPECT_EQ(scanner().session().Asked(), 1);
  EXPECT_TRUE(d.Interactable("btn_ScanPrevious"));
  // The same face again is not taken for the next one, also not on a tap.
  Show(Face(0), 20);
  EXPECT_EQ(scanner().session().Asked(), 1);
  EXPECT_EQ(d.TextOf("txt_ScanStatus"), Word("ScanAlreadyRead", GREEN));
  d.Press("CameraView");
  EXPECT_EQ(scanner().session().Asked(), 1);
  d.Press("btn_ScanPrevious");
  EXPECT_EQ(scanner().session().Asked(), 0);
  // Going back also clears the colours read for that face.
  EXPECT_EQ(ColourOf(FRONT, 0), 6);
}

TEST_F(ScanScreen, CancelAndBackGiveTheEntryBack) {
  Open();
  const Grid cube = scramble::ScrambledCube(scramble::Read("L2 D").moves);
  screen().EnterColours(cube);
  // The button, Escape and the back gesture. Each round scans anew and again finds one face taken,
  // so a cancelled scan leaves nothing behind for the next.
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    d.Press("btn_Scan");
    Show(Face(0), 20);
    ASSERT_EQ(scanner().session().Asked(), 1);
    if (way == 0) d.Press("btn_ScanCancel");
    if (way == 1) Key(engine::Key::Escape);
    if (way == 2) {
      EXPECT_TRUE(d.world().Back());
    }
    EXPECT_FALSE(scanner().Scanning());
    EXPECT_EQ(Shown(), cube);
    EXPECT_EQ(Stored()->colours, cube);
    EXPECT_EQ(d.sceneName(), "GetCubeV2");
  }
  EXPECT_EQ(d.camera().Stops(), 3);
}

TEST_F(ScanScreen, ARefusedCameraOffersPhotos) {
  Open();
  // Set before the scan starts, because this is the state the camera takes when it is started.
  d.camera().SetStartsAs(engine::CameraStatus::kRefused);
  d.Press("btn_Scan");
  d.StepFrame();
  EXPECT_EQ(d.TextOf("txt_ScanStatus"), Text("CameraRefused"));
  EXPECT_FALSE(d.IsShown("CameraView"));
  EXPECT_TRUE(d.IsShown("btn_PickPhotos"));
  EXPECT_TRUE(d.HasLogLine("Camera refused"));
  // And the way back to tapping stays open.
  d.Press("btn_ScanCancel");
  EXPECT_TRUE(d.IsShown("ColourButtons"));
}

TEST_F(ScanScreen, ThePhotosPanelListsEveryFaceWithHowToHoldIt) {
  Open();
  d.Press("btn_Photos");
  EXPECT_TRUE(d.IsShown("PhotoPanel"));
  EXPECT_FALSE(d.IsShown("txt_ScanPrompt")) << "the list says it for every face";
  EXPECT_EQ(d.TextOf("txt_PhotosHint"), Text("PhotosHint"));
  EXPECT_EQ(d.TextOf("txt_PickPhotos"), Text("PickPhotos"));
  EXPECT_EQ(d.camera().Starts(), 0);
  // Draws the list as six characters: v for a face taken, > for the one asked for, a dot for one
  // still to come. After two photos it is "vv>...".
  const auto roles = [this] {
    std::string out;
    for (int f = 0; f < 6; ++f) {
      const std::string role = d.Object("txt_PhotoFace" + std::to_string(f)).role();
      out += role.find("done") != std::string::npos    ? 'v'
             : role.find("asked") != std::string::npos ? '>'
                                                       : '.';
    }
    return out;
  };
  for (int f = 0; f < 6; ++f)
    EXPECT_EQ(d.TextOf("txt_PhotoFace" + std::to_string(f)),
              english.getString(text_keys::ScanHoldKey(f)));
  EXPECT_EQ(roles(), ">.....");
  d.Press("btn_PickPhotos");
  // Records how many photos each pick allowed: six at first, then four once two faces are taken.
  EXPECT_EQ(d.photos().Picks(), std::vector<int>{6});
  d.photos().Deliver({Photo(0, "a.jpg"), Photo(1, "b.jpg")});
  d.StepFrame();
  EXPECT_EQ(roles(), "vv>...");
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ColourOf(RIGHT, i), shoot.cube[RIGHT][i]);
  d.Press("btn_PickPhotos");
  EXPECT_EQ(d.photos().Picks(), (std::vector<int>{6, 4}));
}

TEST_F(ScanScreen, PhotosPickedTogetherAreTakenInOrderUntilOneIsRefused) {
  // Six photos at once, one of them wrong: those before it are taken, it is
  // refused with a word that stays, the rest wait, the face still needed is
  // asked for. The photo of that face picked next is taken, and the waiting
  // ones go on (one picked again is passed over).
  constexpr int kBroken = -1, kBlank = -2;
  struct Case {
    const char* name;
    std::array<int, 6> faces;  // the faces the six photos show, in order
    int needed;                // the face asked for when one is refused
    const char* key;
    int32_t seen;
    int waiting;
    int again;  // the photo picked next: the one of the face needed (its number among the six, or -1: a new one)
  };
  // All photos before the refused one are taken, so its place in the row equals the face needed.
  // Three of the cases drop the refused photo: a repeat in fourth place leaves 2 waiting. In the
  // last one it shows Back, which is still needed, so it waits too, and 5 are left of 6.
  const Case cases[] = {
      {"the fourth a repeat", {0, 1, 2, 0, 4, 5}, 3, "PhotoAlreadyRead", GREEN, 2, -1},
      {"a broken file", {0, 1, kBroken, 3, 4, 5}, 2, "PhotoBroken", -1, 3, -1},
      {"a blank picture", {0, kBlank, 2, 3, 4, 5}, 1, "PhotoNoFace", -1, 4, -1},
      {"two out of turn", {0, 2, 1, 3, 4, 5}, 1, "PhotoOtherFace", BLUE, 5, 2},
  };
  for (const bool oneAFrame : {false, true})
  for (const Case& c : cases) {
    // The browser hands over the photos of a pick one a frame.
    SCOPED_TRACE(std::string(c.name) + (oneAFrame ? ", one a frame" : ", all at once"));
    Open();
    d.Press("btn_Photos");
    d.Press("btn_PickPhotos");
    std::vector<engine::PickedPhoto> six;
    std::string badName;
    for (int k = 0; k < 6; ++k) {
      const std::string name = std::to_string(k + 1) + (c.faces[k] == kBroken ? ".heic" : ".jpg");
      if (k == c.needed) badName = name;
      if (c.faces[k] == kBroken)
        six.push_back({name, 0, 0, {}});
      else if (c.faces[k] == kBlank)
        six.push_back(Picture(photogen::RenderBlank(5, photogen::Blank::kGrey, 640, 480), name));
      else
        six.push_back(Photo(c.faces[k], name));
    }
    if (oneAFrame) {
      for (engine::PickedPhoto& photo : six) {
        d.photos().Deliver({std::move(photo)});
        d.StepFrame();
      }
    } else {
      d.photos().Deliver(std::move(six));
      d.StepFrame();
    }
    EXPECT_EQ(scanner().session().Asked(), c.needed);
    EXPECT_EQ(scanner().PhotosWaiting(), c.waiting);
    const std::string word = Word(c.key, c.seen, badName);
    EXPECT_EQ(d.TextOf("txt_ScanStatus"), word);
    // The face needed and those after it are still grey but for their centres, so neither the
    // refused photo nor a waiting one was put in the wrong place.
    for (int g = c.needed; g < 6; ++g)
      for (int i = 0; i < 9; ++i)
        if (i != 4) {
          EXPECT_EQ(ColourOf(g, i), 6) << "nothing taken for the wrong face";
        }
    d.StepFrames(10);
    EXPECT_EQ(d.TextOf("txt_ScanStatus"), word) << "the word stays until the user acts";
    d.Press("btn_PickPhotos");
    // In the last case the third photo, "3.jpg", is picked again while its first copy still waits.
    // That copy must be passed over for the others to go on.
    d.photos().Deliver({Photo(c.needed, c.again >= 0 ? std::to_string(c.again + 1) + ".jpg" : "new.jpg")});
    d.StepFrame();
    EXPECT_FALSE(scanner().Scanning()) << "the waiting photos went on";
    EXPECT_EQ(Shown(), shoot.cube);
    EXPECT_EQ(Stored()->colours, shoot.cube);
  }
}

TEST_F(ScanScreen, AnotherFaceOnTheCameraIsRefusedAtOnceWithBothNamed) {
  Open();
  d.Press("btn_Scan");
  Show(Face(FRONT), 20);
  ASSERT_EQ(scanner().session().Asked(), RIGHT);
  // Blue shown when Orange is asked for: refused in its first frame.
  Show(Face(BACK), 1);
  EXPECT_EQ(d.TextOf("txt_ScanStatus"), Word("ScanOtherFace", BLUE));
  // Written out in full, unlike the line above, to pin down the wording and the colour tags once
  // the places are filled in.
  EXPECT_EQ(d.TextOf("txt_ScanStatus"),
            "That is the <color=blue>Blue</color> face. Show the <color=orange>Orange</color> face: "
            "<color=orange>Orange</color> centre facing the camera, <color=yellow>Yellow</color> on "
            "top.");
  // Two seconds of the wrong face and a tap: neither patience nor insisting gets it taken.
  Show(Face(BACK), 60);
  d.Press("CameraView");
  EXPECT_EQ(scanner().session().Asked(), RIGHT) << "never taken for the Orange face";
  for (int f = RIGHT; f < 6; ++f) Show(Face(f), 20);
  EXPECT_FALSE(scanner().Scanning());
  EXPECT_EQ(Shown(), shoot.cube);
}

TEST_F(ScanScreen, NoCubeFaceInTheGuideIsSaidAfterAFewSeconds) {
  Open();
  d.Press("btn_Scan");
  const photogen::Image pattern = photogen::RenderBlank(8, photogen::Blank::kTestPattern, 640, 480);
  // After one second the message is the general one. The 70 frames that follow make it 3.3
  // seconds, and only then does the text say that this is no cube face.
  Show(pattern, 30);
  EXPECT_EQ(d.TextOf("txt_ScanStatus"), Text("ScanNoFace"));
  Show(pattern, 70);
  EXPECT_EQ(d.TextOf("txt_ScanStatus"), Word("ScanNoCubeFace"));
  EXPECT_EQ(scanner().session().TakenCount(), 0);
  Show(Face(FRONT), 20);
  EXPECT_EQ(scanner().session().TakenCount(), 1);
}

TEST_F(ScanScreen, ACameraThatSendsNoPictureSaysSoAndOffersTryAgainOrPhotos) {
  Open();
  d.Press("btn_Scan");
  Show(Face(FRONT), 20);
  ASSERT_EQ(scanner().session().TakenCount(), 1);
  // The track stops: frames no longer come, the camera still says running.
  d.StepFrames(30, 1.0f / 30);
  EXPECT_FALSE(d.IsShown("CameraLost")) << "a second without frames is no failure";
  d.StepFrames(35, 1.0f / 30);
  EXPECT_TRUE(d.IsShown("CameraLost"));
  EXPECT_FALSE(d.IsShown("CameraView"));
  EXPECT_EQ(d.TextOf("txt_CameraNoPicture"), Text("CameraNoPicture"));
  EXPECT_EQ(d.TextOf("txt_CameraTryAgain"), Text("CameraTryAgain"));
  EXPECT_TRUE(d.HasLogLine("Camera sends no picture"));
  d.Press("btn_CameraRetry");
  EXPECT_EQ(d.camera().Starts(), 2);
  EXPECT_FALSE(d.IsShown("CameraLost"));
  // The retry starts the camera again but keeps the session, so Right is added to the Front taken
  // before.
  Show(Face(RIGHT), 20);
  EXPECT_EQ(scanner().session().TakenCount(), 2) << "the camera is back";
  // It ends instead (unplugged): the same offer; from photos the scan goes on.
  d.camera().SetStatus(engine::CameraStatus::kUnavailable);
  d.StepFrame();
  EXPECT_TRUE(d.IsShown("CameraLost"));
  d.Press("btn_CameraPhotos");
  EXPECT_TRUE(d.IsShown("PhotoPanel"));
  EXPECT_EQ(scanner().session().Asked(), BACK) << "the faces taken are kept";
  d.Press("btn_PickPhotos");
  d.photos().Deliver({Photo(2, "c"), Photo(3, "d"), Photo(4, "e"), Photo(5, "f")});
  d.StepFrame();
  EXPECT_FALSE(scanner().Scanning());
  EXPECT_EQ(Shown(), shoot.cube);
}

TEST_F(ScanScreen, GlareOnTheCentreIsNamedAndTheFaceTakenAgain) {
  shoot = photogen::MakeShoot(6, photogen::Condition::kDaylight, 0, photogen::Trouble::kCentreGlare);
  const int face = shoot.troubled;
  Open();
  d.Press("btn_Photos");
  d.Press("btn_PickPhotos");
  std::vector<engine::PickedPhoto> six;
  for (int f = 0; f < 6; ++f) six.push_back(Photo(f, "p" + std::to_string(f)));
  d.photos().Deliver(std::move(six));
  d.StepFrame();
  // The faces before the glared one are taken and the scan stops there. If it is face 2, for
  // instance, 5 - 2 = 3 photos wait behind it.
  ASSERT_EQ(scanner().session().Asked(), face);
  EXPECT_EQ(d.TextOf("txt_ScanStatus"), Word("PhotoTooBright", -1, "p" + std::to_string(face)));
  EXPECT_EQ(scanner().PhotosWaiting(), 5 - face) << "the glared photo is dropped, the rest wait";
  shoot = photogen::Retaken(shoot, face);
  d.Press("btn_PickPhotos");
  d.photos().Deliver({Photo(face, "again")});
  d.StepFrame();
  EXPECT_FALSE(scanner().Scanning());
  EXPECT_EQ(Shown(), shoot.cube);
}

TEST_F(ScanScreen, TheLeastSureStickersOfAReadingAreOutlinedForACheck) {
  // Glare on most faces: some stickers are not sure.
  // A face whose centre glare washes out is taken again without the glare.
  shoot = photogen::MakeShoot(4, photogen::Condition::kGlare, 2);
  // Kept because shoot is replaced for each retake below. Every retake starts from this first one,
  // so the screen gets the same pictures as the reference.
  const photogen::Shoot first = shoot;
  // The same pictures go through a session of their own, without the screen. Its reading tells
  // which stickers the screen has to outline. The last number passed with each picture is the
  // length of a row, four bytes a pixel.
  ScanSession reference;
  std::vector<int> retaken;
  for (int f = 0; f < 6; ++f) {
    const photogen::Image image = Face(f);
    if (reference.Photo({image.rgba.data(), image.width, image.height, image.width * 4}) ==
        ScanSession::Outcome::kTooBright) {
      retaken.push_back(f);
      const photogen::Image again = photogen::RenderFace(photogen::Retaken(first, f), f, 640, 480);
      reference.Photo({again.rgba.data(), again.width, again.height, again.width * 4});
    }
  }
  ASSERT_TRUE(reference.Finished());
  const scan::CubeReading reading = reference.Read();
  // Without an unsure sticker the checks below would pass while proving nothing.
  ASSERT_GT(reading.LeastSureCount(), 0);

  Open();
  d.Press("btn_Photos");
  d.Press("btn_PickPhotos");
  std::vector<engine::PickedPhoto> photos;
  for (int f = 0; f < 6; ++f) photos.push_back(Photo(f, "p" + std::to_string(f)));
  d.photos().Deliver(std::move(photos));
  d.StepFrame();
  // The screen must stop at the same faces as the reference, in the same rising order; between two
  // of them the waiting photos go on by themselves.
  for (int f : retaken) {
    ASSERT_EQ(scanner().session().Asked(), f);
    shoot = photogen::Retaken(first, f);
    d.Press("btn_PickPhotos");
    d.photos().Deliver({Photo(f, "again")});
    d.StepFrame();
  }
  ASSERT_FALSE(scanner().Scanning());
  d.StepFrame();
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) {
      if (i == 4) continue;
      EXPECT_EQ(screen().model.checks()[f][i], reading.leastSure[f][i]) << f << " " << i;
      // Tested in this direction only, because the selected sticker is outlined even if it was
      // read with certainty. The check marks above are compared both ways.
      if (reading.leastSure[f][i]) {
        EXPECT_TRUE(Outlined(f, i)) << f << " " << i;
      }
    }
  EXPECT_EQ(d.TextOf("txt_Hint"),
            Text(reading.status == scan::CubeStatus::kRead ? "ScanCheck" : "ScanImpossible"));
}

}  // namespace

namespace {

// ---------------------------------------------------------------- share

TEST_F(EntryScreen, TheSolutionScreenSharesALinkToTheCubeBeingSolved) {
  d.prefs().SetInt("SolutionTutored", 1);
  Open();
  // A cube reached by moves can be solved, which Done needs in order to lead on to the solution.
  const Grid cube = scramble::ScrambledCube(scramble::Read("R U F' L D B'").moves);
  screen().EnterColours(cube);
  d.Press("btn_Done");
  d.StepFrames(3);
  ASSERT_EQ(d.sceneName(), "solutionListWithDynamicImages");
  // Share is offered in the overview of all steps.
  d.Press("btn_Overview");
  d.StepFrame();
  EXPECT_EQ(d.TextOf("txt_Share"), Text("Share"));

  // The outcome is set before the press and decides what follows: no message after sharing, a
  // short one after copying, and the link itself if both failed.
  d.links().SetShareOutcome(engine::ShareOutcome::kShared);
  d.Press("btn_Share");
  d.StepFrame();
  ASSERT_EQ(d.links().Shared().size(), 1u);
  EXPECT_EQ(d.links().Shared()[0].first, cube_link::Fragment(cube));
  EXPECT_EQ(d.links().Shared()[0].second, Text("ShareTitle"));
  EXPECT_FALSE(d.IsShown("MessageBox")) << "the share sheet said it all";

  d.links().SetShareOutcome(engine::ShareOutcome::kCopied);
  d.Press("btn_Share");
  d.StepFrame();
  EXPECT_EQ(d.TextOf("txt_Message"), Text("ShareCopied"));
  d.Press("btn_CloseMessage");

  d.links().SetShareOutcome(engine::ShareOutcome::kFailed);
  d.Press("btn_Share");
  d.StepFrame();
  // The message holds the whole link, address and cube, so the user can still copy it by hand.
  const std::string link =
      std::string(engine::RecordingLinks::kAddress) + cube_link::Fragment(cube);
  EXPECT_EQ(d.TextOf("txt_Message"), Lang::ReplaceAll(Text("ShareFailed"), "{link}", link));

  // The link opens the capture screen with that cube.
  d.Press("btn_CloseMessage");
  // With the draft gone, the cube shown next can only have come from the link.
  capture_draft::Discard();
  d.links().Open(cube_link::Fragment(cube));
  d.StepFrames(3);
  ASSERT_EQ(d.sceneName(), "GetCubeV2");
  EXPECT_EQ(Shown(), cube);
}

}  // namespace
