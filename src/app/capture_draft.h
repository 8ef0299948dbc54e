// The capture draft: the cube being entered on the capture screen, kept in
// the preference "CaptureDraft" so that no way out of the screen (another
// screen, the back gesture, a reload, closing the page) loses it.
//
// A draft holds the 54 sticker colours (notation::kNoColour for a sticker
// not entered yet), the selected sticker and the pose of the model (which face is up and
// which towards the user). The capture screen writes it after every change
// and restores it when it opens, whichever way the user arrives; a solved
// cube removes it. Other screens fill it in and then open the capture screen
// (a cube to correct, a scanned cube), or empty it (a fresh start):
//
//   capture_draft::Store(capture_draft::Draft::Of(grid));   // then load "GetCubeV2"
//   capture_draft::Discard();
//
// Stored form (one line, at most kMaxStoredLength bytes):
//   "1;<54 letters>;<selected sticker name or nothing>;<top face>;<front face>"
// with the colour letters R B G Y O W, X (notation::kNoColourLetter) for no
// colour, in grid order (Front 0..8, Right, Back, Left, Top, Bottom), and the
// face names of cube/notation.h, e.g.
//   "1;XXXXGXXXX...XXXXWXXXX;Front 0;Top;Front".
// The capture screen's centres are fixed in the standard scheme, so a draft
// whose centres differ is not one of this app's drafts.
//
// Reading never trusts the stored text: a value that is not a draft (another
// version, damaged, from elsewhere) is refused with one log line, removed
// from storage, and the screen starts from an empty cube.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/capture_orientation.h"
#include "cube/grid.h"
#include "cube/notation.h"

namespace capture_draft {

// Longer stored values are refused unread.
inline constexpr size_t kMaxStoredLength = 256;

struct Draft {
  Grid colours{};  // colour codes, notation::kNoColour for a grey sticker
  std::optional<notation::Facelet> selected;
  capture_orientation::Orientation pose;

  // Nothing entered: the centres in the standard scheme, every other sticker
  // grey, "Front 0" selected, the cube upright.
  static Draft Empty();
  // A cube to show: every cell of `grid` (values outside 0..5 count as no
  // colour; the centres are those of the standard scheme whatever `grid`
  // holds), the cube upright, "Front 0" selected.
  static Draft Of(const Grid& grid);

  // Whether any sticker other than a centre has a colour.
  bool HasEntries() const;
  bool operator==(const Draft&) const = default;
};

// The stored form of a draft.
std::string Encode(const Draft& draft);

// A draft read back, or why the text is none.
struct Decoded {
  std::optional<Draft> draft;
  std::string problem;  // empty when draft is set
};
Decoded Decode(std::string_view text);

// Writes `draft` through the Prefs service. A draft that reading would
// refuse (centres off the standard scheme, a centre selected, a pose no turn
// gives) is not written: false, with the log line "The capture draft is not
// stored (<why>)". False without a Prefs service.
bool Store(const Draft& draft);
// The stored draft; nothing when none is stored or the stored value is
// refused (logged as "The capture draft is refused (<why>); the capture
// screen starts from an empty cube" and removed).
std::optional<Draft> Load();
// Removes the stored draft.
void Discard();

}  // namespace capture_draft
