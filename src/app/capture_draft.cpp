/*
 * Turns a capture draft into one line of text and back, and keeps that line in the preferences.
 * Encode writes whatever it is given; the checks sit in Decode. Store passes its own text through
 * Decode before writing it and Load does so after reading, so a draft that Load would refuse does
 * not reach storage through Store.
 */
#include "app/capture_draft.h"

#include <vector>

#include "app/data.h"
#include "platform/services.h"

namespace capture_draft {

namespace {

constexpr std::string_view kVersion = "1";
constexpr char kSeparator = ';';

// A value that is no colour becomes the no-colour letter, so Encode writes one letter per sticker
// and a stray value is stored as grey rather than refused.
char LetterOf(int32_t colour) {
  return notation::IsColour(colour) ? notation::ColourLetter(colour) : notation::kNoColourLetter;
}

// Empty fields are kept, so n separators give n + 1 fields: "1;;Top" gives "1", "" and "Top". The
// views point into `text` and must not outlive it.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(kSeparator, from);
    fields.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) return fields;
    from = at + 1;
  }
}

Decoded Refused(std::string problem) {
  return {std::nullopt, std::move(problem)};
}

}  // namespace

Draft Draft::Empty() {
  Grid grey{};
  for (auto& face : grey) face.fill(notation::kNoColour);
  return Of(grey);
}

Draft Draft::Of(const Grid& grid) {
  Draft draft;
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      draft.colours[f][i] = notation::IsColour(grid[f][i]) ? grid[f][i] : notation::kNoColour;
  // Has to follow the copy above, which may have brought in other centres.
  for (int f = 0; f < 6; ++f) draft.colours[f][4] = kSolvedFaceColours[f];
  draft.selected = notation::Facelet{FRONT, 0};
  return draft;
}

bool Draft::HasEntries() const {
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      if (i != 4 && colours[f][i] != notation::kNoColour) return true;
  return false;
}

std::string Encode(const Draft& draft) {
  std::string text(kVersion);
  text += kSeparator;
  for (const auto& face : draft.colours)
    for (int32_t colour : face) text += LetterOf(colour);
  text += kSeparator;
  if (draft.selected) text += notation::StickerName(*draft.selected);
  // A pose off the faces is written empty, which reading refuses.
  for (int face : {draft.pose.top, draft.pose.front}) {
    text += kSeparator;
    if (face >= 0 && face < 6) text += notation::kFaceNames[face];
  }
  return text;
}

Decoded Decode(std::string_view text) {
  if (text.size() > kMaxStoredLength)
    return Refused("longer than " + std::to_string(kMaxStoredLength) + " bytes");
  const std::vector<std::string_view> fields = SplitFields(text);
  if (fields.size() != 5 || fields[0] != kVersion) return Refused("not a draft of this version");

  Draft draft;
  const std::string_view letters = fields[1];
  if (letters.size() != 54) return Refused("not 54 sticker letters");
  for (size_t n = 0; n < 54; ++n) {
    const char letter = letters[n];
    // The no-colour letter bypasses the lookup, and the test below looks at the letter again, so a
    // grey sticker passes whatever number stands for no colour.
    const int32_t colour = letter == notation::kNoColourLetter ? notation::kNoColour
                                                               : notation::ColourOfLetter(letter);
    if (colour == -1 && letter != notation::kNoColourLetter)
      return Refused("a sticker letter that is no colour");
    // Nine letters to a face: n = 22 lands on face 2, sticker 4, the centre of Back.
    draft.colours[n / 9][n % 9] = colour;
  }
  for (int f = 0; f < 6; ++f)
    if (draft.colours[f][4] != kSolvedFaceColours[f])
      return Refused("centres that are not the standard scheme");

  if (!fields[2].empty()) {
    const std::optional<notation::Facelet> selected = notation::ParseStickerName(fields[2]);
    if (!selected || selected->sticker == 4) return Refused("a selection that is no sticker");
    draft.selected = selected;
  }

  draft.pose = {notation::FaceOfName(fields[3]), notation::FaceOfName(fields[4])};
  // The two faces must be adjacent: Top up with Bottom in front is refused, as is Front in both
  // places.
  if (!capture_orientation::Valid(draft.pose)) return Refused("a pose that no turn gives");
  return {draft, ""};
}

bool Store(const Draft& draft) {
  std::string text = Encode(draft);
  // Only a refusal matters here; the decoded draft is dropped. After a refusal the value stored
  // earlier stays as it was.
  const Decoded check = Decode(text);
  if (!check.draft) {
    engine::LogLine("The capture draft is not stored (" + check.problem + ")");
    return false;
  }
  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs) return false;
  prefs->SetString(pref_keys::kCaptureDraft, text);
  return true;
}

std::optional<Draft> Load() {
  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs || !prefs->HasKey(pref_keys::kCaptureDraft)) return std::nullopt;
  Decoded decoded = Decode(prefs->GetString(pref_keys::kCaptureDraft));
  if (decoded.draft) return decoded.draft;
  engine::LogLine("The capture draft is refused (" + decoded.problem +
                  "); the capture screen starts from an empty cube");
  // With the key gone, the next Load returns at the check above and does not log again.
  prefs->DeleteKey(pref_keys::kCaptureDraft);
  return std::nullopt;
}

void Discard() {
  if (engine::Prefs* prefs = engine::Services().prefs) prefs->DeleteKey(pref_keys::kCaptureDraft);
}

}  // namespace capture_draft
