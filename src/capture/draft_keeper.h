// DraftKeeper: the capture screen's hold on the stored capture draft
// (app/capture_draft.h), which the other tabs and windows of the app share.
//
// It writes the screen's draft only over what it wrote or read itself. When
// the stored value has changed elsewhere since (another tab entered more, or
// solved the cube and removed it), Store writes nothing and says so: the
// screen then asks the user which cube to go on with, and Accept takes the
// stored value as seen before the chosen one is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/capture_draft.h"

class DraftKeeper {
 public:
  // The stored draft (capture_draft::Load), remembered as seen.
  std::optional<capture_draft::Draft> Load();
  // Writes `draft`; false, with nothing written, when the stored draft has
  // changed elsewhere, or when the draft is not one to store.
  bool Store(const capture_draft::Draft& draft);
  // Removes the stored draft (the cube is done with, or emptied).
  void Discard();

  // Whether the stored draft is not what this keeper wrote or read last.
  bool ChangedElsewhere() const;
  // Whether another tab changed a stored value since the last call: then
  // ChangedElsewhere() tells whether it was the draft.
  bool Poll();
  // The stored draft now; nothing when there is none or it cannot be read.
  std::optional<capture_draft::Draft> Stored() const;
  // Takes the stored value as seen: the next Store writes over it.
  void Accept();

 private:
  std::optional<std::string> StoredText() const;

  std::optional<std::string> seen_;  // nothing: no draft stored
  uint64_t changes_ = 0;             // the Prefs' changes from elsewhere seen
};
