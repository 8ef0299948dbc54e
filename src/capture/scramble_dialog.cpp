/*
 * Swaps the cube for the scramble overlay and back. Start hides the overlay and ties the field to
 * Apply and to the clearing of the complaint. Apply tests the length first, then reads the text,
 * and hands colours to the model only when both pass; either failure leaves the overlay up with a
 * message.
 */
#include "capture/scramble_dialog.h"

#include "app/lang.h"
#include "app/text_keys.h"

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

void ScrambleDialog::Spawn(const engine::Prefab& feedback) const {
  if (feedback) engine::Spawn(feedback);
}

void ScrambleDialog::Open() {
  if (!model) return;
  Spawn(Click);
  // The feedback comes before the busy test, so a press that opens nothing still answers.
  if (busy && busy()) return;
  if (Title) Title->SetText(TextOf(text_keys::kScrambleTitle));
  if (Error) Error->SetText("");
  if (Box) Box->SetActive(true);
  if (Cube) Cube->SetActive(false);
  if (Field) Field->Select(0, Field->text().size());
}

void ScrambleDialog::Close() {
  Spawn(Click);
  if (Box) Box->SetActive(false);
  if (Cube) Cube->SetActive(true);
}

void ScrambleDialog::Apply() {
  if (!model || !Showing()) return;
  if (Field && Field->tooLong() > 0) {
    // Never part of it, never the scramble before: nothing is entered.
    Spawn(BadClick);
    if (Error) Error->SetText(TooLongMessage(Field->tooLong()));
    engine::LogLine("Scramble refused: " + std::to_string(Field->tooLong()) + " bytes");
    return;
  }
  const notation::Reading reading = scramble::Read(Field ? Field->text() : std::string());
  if (!reading.ok()) {
    Spawn(BadClick);
    if (Error) Error->SetText(FaultMessage(reading));
    // Offset and length cover the unshortened move, so all of it is selected even where the
    // message quotes it cut.
    if (Field) Field->Select(reading.offset, reading.length);
    engine::LogLine("Scramble refused at move " + std::to_string(reading.position));
    return;
  }
  // Close shows the cube again before the model gets the new colours, and its Click is the
  // feedback of success.
  Close();
  model->EnterColours(scramble::ScrambledCube(reading.moves));
}

std::string ScrambleDialog::TooLongMessage(size_t bytes) const {
  // Rounds up: 2049 bytes count as 3, so a text just over a limit of 2048 does not read as 2 of 2.
  const auto kilobytes = [](size_t n) { return std::to_string((n + 1023) / 1024); };
  std::string msg = Lang::ReplaceAll(TextOf(text_keys::kScrambleTooLong), "{n}", kilobytes(bytes));
  return Lang::ReplaceAll(std::move(msg), "{max}",
                          kilobytes(Field ? Field->maxLength : engine::InputField::kMostBytes));
}

std::string ScrambleDialog::FaultMessage(const notation::Reading& reading) const {
  std::string_view key;
  switch (reading.fault) {
    case notation::Fault::kNone:
      return "";
    case notation::Fault::kEmpty:
      return TextOf(text_keys::kScrambleEmpty);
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
  // The typed move goes in last, so nothing in it is searched for {n}.
  std::string msg = Lang::ReplaceAll(TextOf(key), "{n}", std::to_string(reading.position));
  return Lang::ReplaceAll(std::move(msg), "{move}", engine::LiteralText(reading.token));
}
