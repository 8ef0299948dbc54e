// SolutionViews: the two views of the solution scene, step by step
// (InstructiveSteps) and as a list (Moves), with the toggle between them,
// the overview of all 16 sets, and the labels of the scene's controls in the
// user's language.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

class InstructiveSteps;

namespace solution_keys {
// Label of the button that opens the overview of all sets, and its title.
inline constexpr const char* kOverview = "SolutionOverview";
}  // namespace solution_keys

class SolutionViews : public engine::Component, public engine::BackHandler {
 public:
  // ---- Set in the scene ----
  engine::GameObject* stepsView = nullptr;
  engine::GameObject* listView = nullptr;
  engine::Button* stepsButton = nullptr;   // shows the steps view
  engine::Button* listButton = nullptr;    // shows the list view
  engine::GameObject* overview = nullptr;  // the overview overlay
  // Shown with the steps view only (its 3D cube).
  std::vector<engine::GameObject*> shownWithSteps;
  InstructiveSteps* steps = nullptr;  // its message box and main-menu button
  engine::Prefab Click;
  // Label objects and the language key of each.
  std::vector<std::pair<engine::GameObject*, std::string>> labels;

  // Sets the labels and marks the button of the view shown.
  void Start() override;

  void ShowSteps();
  void ShowList();
  void OpenOverview();
  void CloseOverview();
  // The back gesture: closes the overview or the message box when one is
  // open, else does what the main-menu button does.
  bool OnBack() override;
  bool listShown() const { return listView && listView->activeSelf(); }

 private:
  void Show(bool list);
  void Mark(bool list);
};
