/*
 * Steps through the pages of a first-use overlay. StartTutorial fills tuts and shows the first
 * page, NextTut moves currentTut along, and both ways out end in Close, which hides the overlay
 * and stores the preference before it runs onClosed, so a callback that asks Seen() gets the new
 * answer.
 */
#include "app/tutorial_pages.h"

void TutorialPages::StartTutorial() {
  if (!Tutorial) return;
  Tutorial->SetActive(true);
  tuts.assign(static_cast<size_t>(std::max(pageCount, 0)), nullptr);
  for (int k = 0; k < pageCount; ++k) tuts[k] = Tutorial->child(k);
  currentTut = 0;
  if (!tuts.empty() && tuts[0]) tuts[0]->SetActive(true);
  ShowPageText(0);
  for (int k = 1; k < pageCount; ++k)
    if (tuts[k]) tuts[k]->SetActive(false);
}

void TutorialPages::NextTut() {
  engine::Spawn(Click);
  if (tuts.empty()) return;
  const int last = static_cast<int>(tuts.size()) - 1;
  if (currentTut < last) {
    if (tuts[currentTut]) tuts[currentTut]->SetActive(false);
    ++currentTut;
    if (tuts[currentTut]) tuts[currentTut]->SetActive(true);
    ShowPageText(currentTut);
  } else if (currentTut == last) {
    if (tuts[last]) tuts[last]->SetActive(false);
    Close();
  }
}

void TutorialPages::SkipTutotorial() {
  engine::Spawn(Click);
  for (engine::GameObject* page : tuts)
    if (page) page->SetActive(false);
  Close();
}

void TutorialPages::Close() {
  if (Tutorial) Tutorial->SetActive(false);
  if (engine::Prefs* prefs = engine::Services().prefs) prefs->SetInt(seenKey, 1);
  if (onClosed) onClosed();
}

bool TutorialPages::Seen() const {
  engine::Prefs* prefs = engine::Services().prefs;
  // Without a preference store the tutorial counts as seen.
  return !prefs || (prefs->HasKey(seenKey) && prefs->GetInt(seenKey) != 0);
}

void TutorialPages::ShowPageText(int page) {
  // A missing text or pageKey gives an empty string, which is still handed to SetTextIn.
  const std::string shown = text && pageKey ? text(pageKey(page)) : std::string();
  engine::SetTextIn(engine::Find("txt_Tutorial" + std::to_string(page)), shown);
}
