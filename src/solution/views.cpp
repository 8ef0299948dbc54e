/*
 * Switches the solution scene between its three views by activating one object and deactivating
 * the others. No field records the current view: it is read back from which object is active. The
 * button handlers play the click and go through Show, which also updates the button marks and the
 * stored place. Start restores a stored list or short view later, through a routine.
 */
#include "solution/views.h"

#include "app/data.h"
#include "solution/short_view.h"
#include "solution/steps_screen.h"

void SolutionViews::Start() {
  engine::GameObject* global = engine::Find(kGlobalName);
  Data* data = global ? global->GetComponent<Data>() : nullptr;
  Lang own;
  if (!data) own = LoadStoredLanguage();
  const Lang& lang = data ? data->lang : own;
  for (auto& [object, key] : labels) engine::SetTextIn(object, lang.getString(key));
  Mark(shown());
  if (shortSolution && shortSolution->state() == ShortSolutionView::State::kNotAsked)
    shortSolution->Request();
  // Back to the view shown last, once the steps view has read the solution
  // (routines run after every Start of the frame).
  if (const std::optional<solution_place::Place> place = solution_place::Load();
      place && place->view != View::kSteps)
    StartRoutine([this, view = place->view] {
      // Without a readable solution the steps view stays up, so its notice is not hidden behind an
      // empty list or short view.
      if (steps && steps->state() == InstructiveSteps::State::Solution) Show(view);
      return false;
    });
}

// The list wins if several objects are active, and steps is the answer when neither other view is.
SolutionViews::View SolutionViews::shown() const {
  if (listView && listView->activeSelf()) return View::kList;
  if (shortView && shortView->activeSelf()) return View::kShort;
  return View::kSteps;
}

void SolutionViews::Show(View view) {
  if (stepsView) stepsView->SetActive(view == View::kSteps);
  if (listView) listView->SetActive(view == View::kList);
  if (shortView) shortView->SetActive(view == View::kShort);
  for (engine::GameObject* o : shownWithSteps)
    if (o) o->SetActive(view == View::kSteps);
  for (engine::GameObject* o : shownWithShort)
    if (o) o->SetActive(view == View::kShort);
  Mark(view);
  // The place is loaded afresh and only its view changed, so the rest is stored back as loaded.
  // With no stored place, nothing is written.
  if (std::optional<solution_place::Place> place = solution_place::Load();
      place && place->view != view) {
    place->view = view;
    solution_place::Store(*place);
  }
}

void SolutionViews::Mark(View view) {
  // The button of the view shown is marked as the current one.
  auto mark = [](engine::Button* button, bool current) {
    if (!button) return;
    std::string role = button->gameObject()->role();
    constexpr std::string_view kSelected = " selected";
    // Removing the old mark first keeps repeated calls from piling it up: "tab selected" becomes
    // "tab", then "tab selected" again if current.
    if (auto at = role.find(kSelected); at != std::string::npos) role.erase(at, kSelected.size());
    if (current) role += kSelected;
    button->gameObject()->SetRole(role);
  };
  mark(stepsButton, view == View::kSteps);
  mark(listButton, view == View::kList);
  mark(shortButton, view == View::kShort);
}

void SolutionViews::ShowSteps() {
  engine::Spawn(Click);
  Show(View::kSteps);
}

void SolutionViews::ShowList() {
  engine::Spawn(Click);
  Show(View::kList);
}

void SolutionViews::ShowShort() {
  engine::Spawn(Click);
  Show(View::kShort);
}

void SolutionViews::OpenOverview() {
  engine::Spawn(Click);
  if (overview) overview->SetActive(true);
}

// Closes at most one overlay per call, the overview first; leaving the scene comes last.
bool SolutionViews::OnBack() {
  if (overview && overview->activeSelf())
    CloseOverview();
  else if (steps && steps->MessageBox && steps->MessageBox->activeSelf())
    steps->CloseMessage();
  else if (steps && steps->FinishShown())
    steps->CloseFinish();
  else if (steps)
    steps->MainMenu();
  else
    engine::LoadScene(scene_names::kMainMenu);
  return true;
}

void SolutionViews::CloseOverview() {
  engine::Spawn(Click);
  if (overview) overview->SetActive(false);
}
