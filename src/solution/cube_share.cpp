/*
 * Shares the entered cube as a link and tells the player how it went. Share only starts the
 * request; Update polls for its result and, where the player needs to be told, puts a message into
 * the message box of the steps screen.
 */
#include "solution/cube_share.h"

#include "app/data.h"
#include "app/lang.h"
#include "app/text_keys.h"
#include "cube/cube_link.h"
#include "solution/steps_screen.h"
#include "cube/validation.h"

namespace {

// Gives an empty string when the global object or its Data is absent.
std::string TextOf(std::string_view key) {
  engine::GameObject* global = engine::Find(kGlobalName);
  Data* data = global ? global->GetComponent<Data>() : nullptr;
  return data ? data->lang.getString(std::string(key)) : std::string();
}

}  // namespace

void CubeShare::Show(const std::string& text) {
  if (!steps) return;
  if (steps->Msg) steps->Msg->SetText(text);
  if (steps->MessageBox) steps->MessageBox->SetActive(true);
}

void CubeShare::Share() {
  engine::GameObject* global = engine::Find(kGlobalName);
  Data* data = global ? global->GetComponent<Data>() : nullptr;
  engine::Links* links = engine::Services().links;
  // The null tests come first because IsValid reads through data.
  ColourSetValidation check;
  // Only a cube that was entered and accepted has a link.
  if (!data || !links || !check.IsValid(data->originalCube)) {
    if (BadClick) engine::Spawn(BadClick);
    return;
  }
  if (Click) engine::Spawn(Click);
  links->Share(cube_link::Fragment(data->originalCube), TextOf(text_keys::kShareTitle));
}

void CubeShare::Update() {
  engine::Links* links = engine::Services().links;
  if (!links) return;
  const engine::ShareResult result = links->TakeShareResult();
  switch (result.outcome) {
    case engine::ShareOutcome::kCopied:
      engine::LogLine("Share link copied");
      Show(TextOf(text_keys::kShareCopied));
      break;
    case engine::ShareOutcome::kFailed:
      engine::LogLine("Share link shown to copy");
      // The message carries the address itself, so that the link can still be copied by hand.
      Show(Lang::ReplaceAll(TextOf(text_keys::kShareFailed), "{link}",
                            engine::LiteralText(result.address)));
      break;
    case engine::ShareOutcome::kShared:
      engine::LogLine("Share link shared");
      break;
    // A cancelled share and a poll without a result both leave the screen unchanged.
    case engine::ShareOutcome::kCanceled:
    case engine::ShareOutcome::kNone:
      break;
  }
}
