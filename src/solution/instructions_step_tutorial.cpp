#include "solution/instructions_step_tutorial.h"

#include <string>

#include "app/data.h"

void InstructionsStepTutorial::Start() {
  Global = engine::Find(kGlobalName);
  steps = gameObject()->child(2);
}

void InstructionsStepTutorial::Update() {
  if (!steps || time >= 15.0f) return;
  time += 4.0f * engine::Time().deltaTime;
  const int reached = static_cast<int>(time);
  Data* data = Global ? Global->GetComponent<Data>() : nullptr;
  // A long frame can pass more than one item: every item up to the one
  // reached is shown, none is left out.
  for (int k = 0; k <= reached && k < steps->childCount(); ++k) {
    engine::GameObject* item = steps->child(k);
    if (!item || item->activeSelf()) continue;
    item->SetActive(true);
    if (data) engine::SetTextIn(item->child(0), data->lang.getString(std::to_string(k + 1)));
  }
}
