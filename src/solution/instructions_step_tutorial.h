// InstructionsStepTutorial: reveals the items of a numbered list one after
// another, four a second: children 0 to 15 of the third child of its object,
// each labelled (its first child's Text) from the key "1", "2", … of the
// language pack. The solution scene's overview of all sets uses it.
#pragma once

#include "platform/engine.h"

class InstructionsStepTutorial : public engine::Component {
 public:
  float time = 0.0f;
  engine::GameObject* steps = nullptr;
  engine::GameObject* Global = nullptr;

  void Start() override;
  void Update() override;
};
