// The capture draft's stored form: what it writes, what it reads back and
// what reading refuses.
#include "app/capture_draft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture_draft_samples.h"
#include "cube/turns.h"
#include "platform/memory_services.h"

namespace {

using capture_draft::Draft;
using capture_draft_samples::SomeEntries;
using capture_orientation::Orientation;

const std::string kDraftKey = "CaptureDraft";

// A cube turned away from solved by `count` face turns, each face and
// direction in turn.
Grid Turned(int count) {
  Grid grid = SolvedGrid();
  // (k * 5) % 6 runs 0, 5, 4, 3, 2, 1, so six turns touch each face once; the flag is true for k =
  // 0, 3, 6 and so on. The result is fixed, so a failure can be repeated.
  for (int k = 0; k < count; ++k) turns::Turn(grid, (k * 5) % 6, k % 3 == 0);
  return grid;
}

TEST(CaptureDraftText, ReadsBackWhatItWrites) {
  Draft noSelection = SomeEntries();
  noSelection.selected.reset();
  Draft full = Draft::Of(Turned(5));
  full.pose = {LEFT, BACK};
  for (const Draft& draft : {Draft::Empty(), SomeEntries(), noSelection, full}) {
    const std::string text = capture_draft::Encode(draft);
    SCOPED_TRACE(text);
    const capture_draft::Decoded back = capture_draft::Decode(text);
    // ASSERT rather than EXPECT, because the next line reads the optional.
    ASSERT_TRUE(back.draft.has_value()) << back.problem;
    EXPECT_EQ(*back.draft, draft);
  }
  // The round trip alone would still pass if Encode and Decode changed together. This literal pins
  // the stored form: version, six faces of nine letters with only the centres coloured, selection,
  // top and front.
  EXPECT_EQ(capture_draft::Encode(Draft::Empty()),
            "1;XXXXGXXXXXXXXOXXXXXXXXBXXXXXXXXRXXXXXXXXYXXXXXXXXWXXXX;Front 0;Top;Front");
}

TEST(CaptureDraftText, OfKeepsTheColoursAndTheStandardCentres) {
  Grid grid = Turned(8);
  grid[LEFT][2] = 17;    // no colour
  grid[TOP][4] = GREEN;  // a centre the screen cannot show
  const Draft draft = Draft::Of(grid);
  EXPECT_EQ(draft.colours[LEFT][2], notation::kNoColour);
  // The centre set to GREEN above comes back as YELLOW: Of takes the centres from the fixed
  // scheme, not from the grid.
  EXPECT_EQ(draft.colours[TOP][4], YELLOW);
  EXPECT_EQ(draft.colours[RIGHT][7], grid[RIGHT][7]);
  EXPECT_EQ(draft.selected, (notation::Facelet{FRONT, 0}));
  EXPECT_EQ(draft.pose, Orientation{});
  EXPECT_TRUE(draft.HasEntries());
  EXPECT_FALSE(Draft::Empty().HasEntries());
}

TEST(CaptureDraftText, RefusesWhatIsNoDraftOfThisApp) {
  const std::string good = capture_draft::Encode(SomeEntries());
  // The letters start after "1;" and are 6 * 9 = 54, so index 56 is the separator after them. The
  // helpers below swap the letters and keep the rest of a good text.
  const std::string letters = good.substr(2, 54);
  auto withLetters = [&](const std::string& l) { return "1;" + l + good.substr(56); };
  // Replacing in place keeps the 54 letters, even for a NUL byte. A sticker's letter is at 9 *
  // face + sticker, so index 4 is the first face's centre.
  auto withLetter = [&](size_t at, char c) {
    std::string l = letters;
    l[at] = c;
    return withLetters(l);
  };
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases{
      {"empty", ""},
      {"a word", "Klingon"},
      {"another version", "2" + good.substr(1)},
      {"no version", good.substr(2)},
      {"53 letters", withLetters(letters.substr(1))},
      {"55 letters", withLetters(letters + "X")},
      {"a letter that is no colour", withLetter(7, 'Q')},
      {"a lower-case letter", withLetter(0, 'r')},
      {"a NUL byte", withLetter(3, '\0')},
      {"a centre off the scheme", withLetter(4, 'B')},
      {"a centre left grey", withLetter(9 * TOP + 4, 'X')},
      {"a centre selected", "1;" + letters + ";Front 4;Front;Bottom"},
      {"a sticker off the grid", "1;" + letters + ";Front 9;Front;Bottom"},
      {"no such face", "1;" + letters + ";Middle 1;Front;Bottom"},
      {"top and front the same", "1;" + letters + ";Front 0;Top;Top"},
      {"top and front opposite", "1;" + letters + ";Front 0;Top;Bottom"},
      {"a turn name for a face", "1;" + letters + ";Front 0;Up;Front"},
      {"a missing field", "1;" + letters + ";Front 0;Top"},
      {"a field too many", good + ";Front"},
      {"too long", good + std::string(300, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const capture_draft::Decoded decoded = capture_draft::Decode(c.text);
    EXPECT_FALSE(decoded.draft.has_value());
    EXPECT_FALSE(decoded.problem.empty());
  }
}

TEST(CaptureDraftText, StoreWritesNoDraftThatReadingWouldRefuse) {
  engine::ScopedMemoryServices services;
  Draft bad = SomeEntries();
  // TOP and BOTTOM are opposite faces, so no turn of the cube gives this pose.
  bad.pose = {TOP, BOTTOM};
  EXPECT_FALSE(capture_draft::Store(bad));
  EXPECT_FALSE(services.prefs.HasKey(kDraftKey));
  ASSERT_EQ(services.log.Lines().size(), 1u);
  // rfind with position 0 tests for a prefix; the reason in the brackets is left open.
  EXPECT_EQ(services.log.Lines()[0].rfind("The capture draft is not stored (", 0), 0u);

  EXPECT_TRUE(capture_draft::Store(SomeEntries()));
  EXPECT_EQ(capture_draft::Load(), SomeEntries());
  capture_draft::Discard();
  EXPECT_FALSE(services.prefs.HasKey(kDraftKey));
  EXPECT_EQ(capture_draft::Load(), std::nullopt);
}

}  // namespace
