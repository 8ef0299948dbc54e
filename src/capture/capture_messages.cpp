/*
 * Builds the texts that explain why entered or linked colours were refused. The two grid messages
 * start from a general text and append a paragraph for each fact that applies, while a link gets
 * the one text of its fault. Every wording comes through the caller's `text` lookup, and
 * placeholders such as {counts} are filled in here.
 */
#include "capture/capture_messages.h"

#include <utility>
#include <vector>

#include "app/lang.h"
#include "app/text_keys.h"
#include "capture/entry_guidance.h"
#include "platform/ui.h"

namespace capture_messages {

namespace {

std::string ColourCountsText(const TextOf& text, const std::array<int, 6>& counts) {
  // The colour handed to the lambda indexes kColourKeys unchecked, so it has to be a colour code
  // and never kNoColour.
  return entry_guidance::OffCounts(counts, [&text](int32_t colour) {
    return text(text_keys::kColourKeys[static_cast<size_t>(colour)]);
  });
}

// `msg` and `part` a blank line apart (either may be empty).
void AddParagraph(std::string& msg, const std::string& part) {
  if (part.empty()) return;
  if (!msg.empty()) msg += "\n\n";
  msg += part;
}

}  // namespace

std::string Showable(const std::string& character) {
  if (character.size() == 1) {
    // Plain char may be signed: without the cast a byte such as 0xC3 could be negative, pass for a
    // control character and index kHex out of range.
    const auto c = static_cast<unsigned char>(character[0]);
    if (c < 0x20 || c == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      // One digit for each half of the byte: 0x7F gives 7 and 15, so "U+007F".
      return std::string("U+00") + kHex[c >> 4] + kHex[c & 15];
    }
  }
  return character;
}

std::string Invalid(const TextOf& text, const Grid& colours) {
  std::string msg = text(text_keys::kInvalid);
  const std::string off = ColourCountsText(text, entry_guidance::ColourCounts(colours));
  if (!off.empty())
    AddParagraph(msg, Lang::ReplaceAll(text(text_keys::kCountsOff), "{counts}", off));
  // Done marks the stickers found by this same function, so the paragraph appears together with
  // the outlines it speaks of.
  if (!entry_guidance::ImpossiblePieceStickers(colours).empty())
    AddParagraph(msg, text(text_keys::kImpossiblePieces));
  return msg;
}

std::string NotSolvable(const TextOf& text, const Diagnosis& diagnosis) {
  std::string msg = text(text_keys::kNotSolvable);
  std::vector<std::string_view> reasons;
  // Keeps the first occurrence only: a twisted and a mirrored corner share a key, and together
  // they give one paragraph.
  auto add = [&reasons](std::string_view key) {
    for (std::string_view k : reasons)
      if (k == key) return;
    reasons.push_back(key);
  };
  if (diagnosis.validColours) {
    if (!diagnosis.centresStandard) {
      // Every other judgement assumes the standard centres.
      add(text_keys::kNotSolvableCentres);
    } else {
      for (Invariant broken : diagnosis.broken) switch (broken) {
          case Invariant::kFlippedEdge:
            add(text_keys::kNotSolvableEdgeFlip);
            break;
          case Invariant::kTwistedCorner:
          case Invariant::kMirroredCorner:
            add(text_keys::kNotSolvableCornerTwist);
            break;
          case Invariant::kSwappedPieces:
            add(text_keys::kNotSolvableSwap);
            break;
        }
    }
  }
  for (std::string_view key : reasons) AddParagraph(msg, text(key));
  return msg;
}

std::string LinkFault(const TextOf& text, const cube_link::Reading& reading) {
  switch (reading.fault) {
    case cube_link::Fault::kLetter: {
      // Showable alters nothing but control characters, so a difference means the character is
      // one.
      const bool control = Showable(reading.character) != reading.character;
      std::string msg =
          Lang::ReplaceAll(text(control ? text_keys::kLinkControl : text_keys::kLinkLetter), "{n}",
                           std::to_string(reading.position));
      // The link's character goes in last, so that nothing in it is searched for {n}.
      return Lang::ReplaceAll(std::move(msg), "{char}",
                              engine::LiteralText(Showable(reading.character)));
    }
    case cube_link::Fault::kLength:
      return Lang::ReplaceAll(text(text_keys::kLinkLength), "{n}", std::to_string(reading.letters));
    case cube_link::Fault::kCentres:
      return text(text_keys::kLinkCentres);
    case cube_link::Fault::kCounts:
      return Lang::ReplaceAll(text(text_keys::kLinkCounts), "{counts}",
                              ColourCountsText(text, reading.counts));
    case cube_link::Fault::kNone:
    case cube_link::Fault::kNotALink:
      break;
  }
  return "";
}

}  // namespace capture_messages
