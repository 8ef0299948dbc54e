// TutorialPages: the pages of a first-use tutorial overlay, one at a time.
//
// The overlay `Tutorial` holds the pages as its first `pageCount` children.
// Opening it shows page 0 and hides the others; Next hides the page shown and
// shows the next one, and on the last page closes the overlay; Skip closes it
// from any page. Closing either way stores the preference `seenKey` = 1, so
// that the screen does not open the tutorial again (Seen()). Each page shown
// gets its text: the object "txt_Tutorial<page>" takes the language text of
// the key `pageKey(page)`. Next and Skip spawn `Click` first;
// `onClosed` runs after the overlay closed.
//
// The component lives on the screen's object, next to the screen that
// decides when to open it; the screen's tutorial buttons call NextTut and
// SkipTutotorial (spelled so).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

class TutorialPages : public engine::Component {
 public:
  TutorialPages() : engine::Component(false) {}

  // ---- Set in the scene ----
  engine::GameObject* Tutorial = nullptr;  // the overlay; its first pages are the pages
  int pageCount = 0;
  std::string (*pageKey)(int page) = nullptr;  // the language key of a page's text
  std::string seenKey;  // the integer preference set to 1 once finished or skipped
  engine::Prefab Click;
  // Looks up a language text; empty texts without it.
  std::function<std::string(std::string_view key)> text;
  // Runs after the overlay closed (finished or skipped).
  std::function<void()> onClosed;

  // ---- State ----
  std::vector<engine::GameObject*> tuts;  // the pages, filled when opened
  int currentTut = 0;

  // True when the preference says the tutorial was finished or skipped.
  bool Seen() const;
  bool Showing() const { return Tutorial && Tutorial->activeSelf(); }

  // Shows the overlay on page 0.
  void StartTutorial();
  // The next page; after the last one the overlay closes.
  void NextTut();
  // Closes the overlay from any page.
  void SkipTutotorial();

 private:
  void ShowPageText(int page);
  void Close();
};
