#include "solution/views.h"

#include "app/data.h"
#include "app/solution_place.h"
#include "solution/steps_screen.h"

void SolutionViews::Start() {
  engine::GameObject* global = engine::Find(kGlobalName);
  Data* data = global ? global->GetComponent<Data>() : nullptr;
  Lang own;
  if (!data) own = LoadStoredLanguage();
  const Lang& lang = data ? data->lang : own;
  for (auto& [object, key] : labels) engine::SetTextIn(object, lang.getString(key));
  Mark(listShown());
  // Back to the list when it was shown last, once the steps view has read
  // the solution (routines run after every Start of the frame).
  if (const std::optional<solution_place::Place> place = solution_place::Load();
      place && place->list)
    StartRoutine([this] {
      if (steps && steps->state() == InstructiveSteps::State::Solution) Show(true);
      return false;
    });
}

void SolutionViews::Show(bool list) {
  if (stepsView) stepsView->SetActive(!list);
  if (listView) listView->SetActive(list);
  for (engine::GameObject* o : shownWithSteps)
    if (o) o->SetActive(!list);
  Mark(list);
  if (std::optional<solution_place::Place> place = solution_place::Load();
      place && place->list != list) {
    place->list = list;
    solution_place::Store(*place);
  }
}

void SolutionViews::Mark(bool list) {
  // The button of the view shown is marked as the current one.
  auto mark = [](engine::Button* button, bool current) {
    if (!button) return;
    std::string role = button->gameObject()->role();
    constexpr std::string_view kSelected = " selected";
    if (auto at = role.find(kSelected); at != std::string::npos) role.erase(at, kSelected.size());
    if (current) role += kSelected;
    button->gameObject()->SetRole(role);
  };
  mark(stepsButton, !list);
  mark(listButton, list);
}

void SolutionViews::ShowSteps() {
  engine::Spawn(Click);
  Show(false);
}

void SolutionViews::ShowList() {
  engine::Spawn(Click);
  Show(true);
}

void SolutionViews::OpenOverview() {
  engine::Spawn(Click);
  if (overview) overview->SetActive(true);
}

bool SolutionViews::OnBack() {
  if (overview && overview->activeSelf())
    CloseOverview();
  else if (steps && steps->MessageBox && steps->MessageBox->activeSelf())
    steps->CloseMessage();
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
