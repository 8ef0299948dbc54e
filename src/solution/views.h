// SolutionViews: the three views of the solution scene, step by step
// (InstructiveSteps), as a list (Moves) and the short solution
// (ShortSolutionView), with the toggle between them, the overview of all 16
// sets, and the labels of the scene's controls in the user's language. When
// the scene starts it asks the short view for its solution, so that the
// solver works on it while another view is shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/solution_place.h"
#include "platform/engine.h"

class InstructiveSteps;
class ShortSolutionView;

namespace solution_keys {
// Label of the button that opens the overview of all sets, and its title.
inline constexpr const char* kOverview = "SolutionOverview";
}  // namespace solution_keys

class SolutionViews : public engine::Component, public engine::BackHandler {
 public:
  using View = solution_place::View;

  // ---- Set in the scene ----
  engine::GameObject* stepsView = nullptr;
  engine::GameObject* listView = nullptr;
  engine::GameObject* shortView = nullptr;
  engine::Button* stepsButton = nullptr;   // shows the steps view
  engine::Button* listButton = nullptr;    // shows the list view
  engine::Button* shortButton = nullptr;   // shows the short view
  engine::GameObject* overview = nullptr;  // the overview overlay
  // Shown with the steps view only, and with the short view only (their 3D
  // cubes).
  std::vector<engine::GameObject*> shownWithSteps;
  std::vector<engine::GameObject*> shownWithShort;
  InstructiveSteps* steps = nullptr;  // its message box and main-menu button
  ShortSolutionView* shortSolution = nullptr;
  engine::Prefab Click;
  // Label objects and the language key of each.
  std::vector<std::pair<engine::GameObject*, std::string>> labels;

  // Sets the labels, marks the button of the view shown, asks the short
  // view for its solution and goes back to the view shown last.
  void Start() override;

  void ShowSteps();
  void ShowList();
  void ShowShort();
  void OpenOverview();
  void CloseOverview();
  // The back gesture: closes the overview, the message box or the finish
  // card when one is open, else does what the main-menu button does.
  bool OnBack() override;
  View shown() const;
  bool listShown() const { return shown() == View::kList; }

 private:
  void Show(View view);
  void Mark(View view);
};
