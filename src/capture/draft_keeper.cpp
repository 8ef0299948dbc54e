/*
 * Compares the stored text itself with the text last seen. Load or Accept has to come first: until
 * then seen_ is empty, so a draft already stored makes Store refuse.
 */
#include "capture/draft_keeper.h"

#include "app/data.h"
#include "platform/services.h"

std::optional<std::string> DraftKeeper::StoredText() const {
  const engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs || !prefs->HasKey(pref_keys::kCaptureDraft)) return std::nullopt;
  return prefs->GetString(pref_keys::kCaptureDraft);
}

std::optional<capture_draft::Draft> DraftKeeper::Load() {
  std::optional<capture_draft::Draft> draft = capture_draft::Load();
  seen_ = StoredText();
  if (const engine::Prefs* prefs = engine::Services().prefs) changes_ = prefs->ChangesElsewhere();
  return draft;
}

bool DraftKeeper::Store(const capture_draft::Draft& draft) {
  if (ChangedElsewhere()) return false;
  if (!capture_draft::Store(draft)) return false;
  // Has to equal the text StoredText gives after this write, or the next Store would refuse it as
  // changed.
  seen_ = capture_draft::Encode(draft);
  return true;
}

void DraftKeeper::Discard() {
  capture_draft::Discard();
  seen_.reset();
}

bool DraftKeeper::ChangedElsewhere() const {
  // Two empties are equal, so nothing seen and nothing stored is no change; a draft removed
  // elsewhere is one.
  return StoredText() != seen_;
}

bool DraftKeeper::Poll() {
  const engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs || prefs->ChangesElsewhere() == changes_) return false;
  changes_ = prefs->ChangesElsewhere();
  return true;
}

std::optional<capture_draft::Draft> DraftKeeper::Stored() const {
  const std::optional<std::string> text = StoredText();
  return text ? capture_draft::Decode(*text).draft : std::nullopt;
}

void DraftKeeper::Accept() {
  seen_ = StoredText();
}
