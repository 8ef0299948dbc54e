#include "capture/scramble_dialog.h"

#include "app/lang.h"
#include "app/text_keys.h"
#include "capture/capture_screen.h"

void ScrambleDialog::Start() {
  if (Box) Box->SetActive(false);
  if (Field) {
    Field->onSubmit = [this] { Apply(); };
    // A new attempt: the old complaint goes as soon as the text changes.
    Field->onChanged = [this] {
      if (Error) Error->SetText("");
    };
  }
}

void ScrambleDialog::Update() {
  if (Showing() && engine::Input().GetKeyDown(engine::Key::Escape)) Close();
}

void ScrambleDialog::Open() {
  if (!capture) return;
  capture->SpawnClick();
  if (capture->DialogShowing()) return;
  if (Title) Title->SetText(capture->TextOf(text_keys::kScrambleTitle));
  if (Error) Error->SetText("");
  if (Box) Box->SetActive(true);
  if (capture->Cube) capture->Cube->SetActive(false);
  if (Field) Field->Select(0, Field->text().size());
}

void ScrambleDialog::Close() {
  if (capture) capture->SpawnClick();
  if (Box) Box->SetActive(false);
  if (capture && capture->Cube) capture->Cube->SetActive(true);
}

void ScrambleDialog::Apply() {
  if (!capture || !Showing()) return;
  const notation::Reading reading = scramble::Read(Field ? Field->text() : std::string());
  if (!reading.ok()) {
    capture->SpawnBadClick();
    if (Error) Error->SetText(FaultMessage(reading));
    if (Field) Field->Select(reading.offset, reading.length);
    engine::LogLine("Scramble refused at move " + std::to_string(reading.position));
    return;
  }
  Close();
  capture->EnterColours(scramble::ScrambledCube(reading.moves));
}

std::string ScrambleDialog::FaultMessage(const notation::Reading& reading) const {
  if (!capture) return "";
  std::string_view key;
  switch (reading.fault) {
    case notation::Fault::kNone:
      return "";
    case notation::Fault::kEmpty:
      return capture->TextOf(text_keys::kScrambleEmpty);
    case notation::Fault::kLowerCase:
      key = text_keys::kScrambleLowerCase;
      break;
    case notation::Fault::kWideTurn:
      key = text_keys::kScrambleWide;
      break;
    case notation::Fault::kRotation:
      key = text_keys::kScrambleRotation;
      break;
    case notation::Fault::kSliceMove:
      key = text_keys::kScrambleSlice;
      break;
    case notation::Fault::kNotAMove:
      key = text_keys::kScrambleNotAMove;
      break;
  }
  std::string msg = Lang::ReplaceAll(capture->TextOf(key), "{n}", std::to_string(reading.position));
  return Lang::ReplaceAll(std::move(msg), "{move}", engine::LiteralText(reading.token));
}
