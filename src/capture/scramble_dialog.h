// ScrambleDialog: the capture screen's dialog for typing a scramble
// (cube/scramble.h). Apply (or Enter in the field) enters the cube the
// scramble makes, as a scrambler holds it and shown as the app holds it;
// a scramble that cannot be read keeps the dialog open with what is wrong,
// the faulty move selected in the field. Escape, Cancel and the back
// gesture close it; what was typed stays for the next time. A text longer
// than the field takes (InputField::kMostBytes) is never cut: Apply says
// how long it is and enters nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "capture/capture_model.h"
#include "cube/scramble.h"
#include "platform/engine.h"

class ScrambleDialog : public engine::Component {
 public:
  // Set by the scene.
  CaptureModel* model = nullptr;  // the capture screen's
  engine::Prefab Click;           // feedback
  engine::Prefab BadClick;
  // Looks up a language text; empty texts without it.
  std::function<std::string(std::string_view key)> text;
  // True while something else is open over the cube: the dialog does not open.
  std::function<bool()> busy;
  engine::GameObject* Cube = nullptr;  // the 3D cube, hidden while the dialog shows
  engine::GameObject* Box = nullptr;   // the overlay, hidden until opened
  engine::InputField* Field = nullptr;
  engine::Text* Title = nullptr;
  engine::Text* Error = nullptr;  // what is wrong with the text (empty: nothing)

  void Start() override;
  void Update() override;  // Escape closes

  // ---- Bound to the controls ----
  void Open();   // btn_Scramble
  void Apply();  // btn_ScrambleApply, Enter in the field
  void Close();  // btn_ScrambleCancel

  bool Showing() const { return Box && Box->activeSelf(); }
  // The message for a scramble that cannot be read ("" when it can).
  std::string FaultMessage(const notation::Reading& reading) const;
  // The message for a text too long for the field (`bytes` bytes typed).
  std::string TooLongMessage(size_t bytes) const;

 private:
  std::string TextOf(std::string_view key) const { return text ? text(key) : std::string(); }
  void Spawn(const engine::Prefab& feedback) const;
};
