// CubeShare: the solution screen's Share button. It shares a link to the
// capture screen with the cube being solved (cube/cube_link.h) through the
// Links service: the system's share sheet where there is one, else the
// clipboard. A copied link is confirmed; when neither works, the link is
// shown to be copied by hand.
#pragma once

#include <string>

#include "platform/engine.h"

class InstructiveSteps;

class CubeShare : public engine::Component {
 public:
  // Set in the scene.
  engine::Prefab Click;
  engine::Prefab BadClick;
  InstructiveSteps* steps = nullptr;  // its message box says how it went

  void Update() override;  // the result, once it is known
  void Share();            // btn_Share

 private:
  void Show(const std::string& text);  // in the screen's message box
};
