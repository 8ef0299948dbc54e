// ScrambleDialog: the capture screen's dialog for typing a scramble
// (cube/scramble.h). Apply (or Enter in the field) enters the cube the
// scramble makes, as a scrambler holds it and shown as the app holds it;
// a scramble that cannot be read keeps the dialog open with what is wrong,
// the faulty move selected in the field. Escape, Cancel and the back
// gesture close it; what was typed stays for the next time.
#pragma once

#include <string>

#include "cube/scramble.h"
#include "platform/engine.h"

class CaptureCube3;

class ScrambleDialog : public engine::Component {
 public:
  // Set by the scene.
  CaptureCube3* capture = nullptr;
  engine::GameObject* Box = nullptr;  // the overlay, hidden until opened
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
};
