/*
 * Drives the main menu around one table of texts that belongs to the global object's Data
 * component. Start finds or spawns that object and points lang into its Data, so writing through
 * lang changes the shared table itself. SetText then refreshes the labels from it, and runs again
 * after a language change or a successful retry. It also reads the stored course progress,
 * solution place and language, so those preferences must be up to date before it is called. The
 * screen buttons share one path: click sound, advert if there is one, then the scene.
 */
#include "app/main_menu_manager.h"

#include <exception>

#include "app/ad_manager.h"
#include "app/course_progress.h"
#include "app/data.h"
#include "app/solution_place.h"
#include "app/text_keys.h"

namespace {

void ShowAdvertIfReady() {
  if (AdManager::Instance) AdManager::Instance->ShowVideo();
}

// A missing object or one without a Text component is skipped before the table is asked, so a
// scene may leave a label out without causing a log line.
void SetTextOf(engine::GameObject* o, std::string_view key, const Lang& lang) {
  if (!o) return;
  if (auto* text = o->GetComponent<engine::Text>()) text->SetText(lang.getString(std::string(key)));
}

// The leading space keeps the mark apart from the button's own role: "option" becomes "option
// is-current". MarkCurrentLanguage removes exactly this string again, space included.
constexpr const char* kCurrentRole = " is-current";

}  // namespace

void MainMenuManager::Start() {
  Global = engine::Find(kGlobalName);
  if (!Global) {
    Global = engine::Spawn(GlobalTemplate);
    if (Global) {
      // A later Start looks the object up by this name; without it the lookup would miss this
      // object and spawn another.
      Global->SetName(kGlobalName);
      engine::LogLine("Instantiated global");
    }
  }
  data_ = Global ? Global->GetComponent<Data>() : nullptr;
  if (data_) {
    data_->SetUpLanguage();
    // This is a pointer into Data, not a copy, so it stays right when SetUpLanguage or
    // ChangeLanguage refills the table.
    lang = &data_->lang;
  } else {
    engine::LogLine("The global object is missing; the menu has no texts");
  }
  SetText();
  // Covers the case in which SetText returned at once because there is no table.
  ShowLanguageFailure();
  if (AdManager::Instance) AdManager::Instance->ShowBanner();
}

void MainMenuManager::Update() {
  if (LanguageDialougeBox && LanguageDialougeBox->activeInHierarchy() &&
      engine::Input().GetKeyDown(engine::Key::Escape))
    CloseLanguageDialog();
}

bool MainMenuManager::OnBack() {
  if (!LanguageDialougeBox || !LanguageDialougeBox->activeInHierarchy()) return false;
  CloseLanguageDialog();
  return true;
}

void MainMenuManager::SpawnClick() {
  engine::Spawn(Click);
}

void MainMenuManager::OpenScene(const char* scene) {
  SpawnClick();
  ShowAdvertIfReady();
  engine::LoadScene(scene);
}

void MainMenuManager::Continue() {
  SpawnClick();
  if (AdManager::Instance) AdManager::Instance->LoadVideo();
  engine::LoadScene(scene_names::kSolution);
}

void MainMenuManager::CaptureCube() {
  OpenScene(scene_names::kCapture);
}
void MainMenuManager::KnowYourCube() {
  OpenScene(scene_names::kKnowYourCube);
}
void MainMenuManager::Algorithm() {
  OpenScene(scene_names::kAlgorithms);
}
void MainMenuManager::Timer() {
  OpenScene(scene_names::kTimer);
}
void MainMenuManager::Learn() {
  OpenScene(scene_names::kLearn);
}

void MainMenuManager::Exit() {
  SpawnClick();
  ShowAdvertIfReady();
  engine::Quit();
}

void MainMenuManager::LanguageButton() {
  SpawnClick();
  if (LanguageDialougeBox) LanguageDialougeBox->SetActive(true);
}

void MainMenuManager::CloseLanguageDialog() {
  SpawnClick();
  if (LanguageDialougeBox) LanguageDialougeBox->SetActive(false);
}

// Loads into a separate table first, so the shared one, the preference and the labels stay as they
// were until every check has passed.
void MainMenuManager::ChangeLanguage(const std::string& Language) {
  SpawnClick();
  if (LanguageDialougeBox) LanguageDialougeBox->SetActive(false);
  Lang fresh;
  std::string problem;
  try {
    // The silence ends with the try block, so the log line for the problem further down is still
    // written.
    engine::ScopedLogSilence quiet;  // a missing language is reported below
    fresh.SetLanguage(kLanguagePack, Language);
    if (fresh.Strings().empty()) problem = "it has no texts in " + Language;
  } catch (const std::exception& e) {
    problem = e.what();
  }
  // Checked last, so for a language outside the app's list this reason replaces an earlier one,
  // such as "it has no texts in ...".
  if (!IsAppLanguage(Language)) problem = "\"" + Language + "\" is not one of the app's languages";
  if (!problem.empty()) {
    engine::LogLine("The language pack cannot be used: " + problem);
    return;
  }
  // Written only for an accepted language, and before SetText, because MarkCurrentLanguage picks
  // the button to mark from this preference.
  if (engine::Prefs* prefs = engine::Services().prefs)
    prefs->SetString(pref_keys::kCurrentLanguage, Language);
  if (lang) *lang = std::move(fresh);
  if (data_) data_->SharePlatformTexts();
  SetText();
}

void MainMenuManager::TryAgain() {
  SpawnClick();
  // lang needs no new value after this, since it already points at the table being refilled.
  // Without Data, control falls through to the restart.
  if (data_) data_->SetUpLanguage();
  if (data_ && data_->HasTexts()) {
    if (LanguageFailure) LanguageFailure->SetActive(false);
    SetText();
    return;
  }
  if (engine::App* app = engine::Services().app) app->Restart();
}

void MainMenuManager::ShowLanguageFailure() {
  // No Data counts as no texts, so the message also shows when the global object could not be
  // made.
  if (LanguageFailure) LanguageFailure->SetActive(!data_ || !data_->HasTexts());
}

void MainMenuManager::SetText() {
  if (!lang) return;
  SetTextOf(engine::Find("txt_CaptureCube"), text_keys::kDrawCube, *lang);
  SetTextOf(engine::Find("txt_Algorithm"), text_keys::kAlgorithm, *lang);
  SetTextOf(engine::Find("txt_KnowYourCube"), text_keys::kKnowYourCube, *lang);
  SetTextOf(engine::Find("txt_Timer"), text_keys::kTimer, *lang);
  SetTextOf(engine::Find("txt_Exit"), text_keys::kExit, *lang);
  SetTextOf(engine::Find("txt_Language"), text_keys::kLanguage, *lang);
  SetTextOf(engine::Find("txt_Learn"), text_keys::kLearnToSolve, *lang);
  if (engine::GameObject* learnProgress = engine::Find("txt_LearnProgress")) {
    const course_progress::Progress progress = course_progress::Load();
    // A text such as "{n} of {total}" becomes "3 of 7" with three of seven lessons mastered.
    std::string line = lang->getString(std::string(text_keys::kCourseProgress));
    line = Lang::Fill(std::move(line), "n", std::to_string(progress.Mastered()));
    engine::SetTextIn(learnProgress, Lang::Fill(std::move(line), "total",
                                                std::to_string(course_progress::kLessons)));
    // 0 means that no lesson is left. Otherwise the number leads to the lesson's name: 5 gives the
    // key "Lesson5", whose text replaces {lesson}.
    const int next = progress.NextLesson();
    engine::SetTextIn(engine::Find("txt_LearnNext"),
                      next == 0
                          ? lang->getString(std::string(text_keys::kCourseDone))
                          : Lang::Fill(lang->getString(std::string(text_keys::kCourseNext)),
                                       "lesson", lang->getString(text_keys::LessonKey(next))));
  }
  if (engine::GameObject* resume = ContinueButton) {
    // Load can also delete a malformed place from the preferences, so refreshing the texts may
    // write to storage.
    const std::optional<solution_place::Place> place = solution_place::Load();
    // A stored place is offered only when it is a step of the stored
    // solution: a damaged or forged value says nothing.
    const bool offered = place && !place->finished() && (!placeAgrees || placeAgrees(*place));
    // Set both ways, so a repeated SetText also hides a button shown earlier. Place 7 of 17 is
    // offered if placeAgrees accepts it or is unset; 17 of 17 is finished and is not.
    resume->SetActive(offered);
    if (offered) {
      std::string label = lang->getString(std::string(text_keys::kContinueStep));
      label = Lang::Fill(std::move(label), "step", std::to_string(place->number));
      engine::SetTextIn(resume,
                        Lang::Fill(std::move(label), "steps", std::to_string(place->count)));
    }
  }
  // The dialog is usually hidden; its title is reached through the panel.
  SetTextOf(
      LanguageDialougeBox ? LanguageDialougeBox->FindDescendant("txt_LanguageTitle") : nullptr,
      text_keys::kLanguage, *lang);
  MarkCurrentLanguage();
}

// Strips the old mark from each role before adding the new one, so repeated calls never pile up
// marks. A button that stays current ends with the role it had, and SetRole is not called for it.
void MainMenuManager::MarkCurrentLanguage() {
  engine::Prefs* prefs = engine::Services().prefs;
  std::string current = prefs ? prefs->GetString(pref_keys::kCurrentLanguage) : std::string();
  for (auto& [language, button] : LanguageOptions) {
    if (!button) continue;
    std::string role = button->role();
    if (auto at = role.find(kCurrentRole); at != std::string::npos)
      role.erase(at, std::string_view(kCurrentRole).size());
    if (language == current) role += kCurrentRole;
    if (role != button->role()) button->SetRole(role);
  }
}
