// MainMenuManager: the main menu screen. It makes the global object on the
// first start, loads the stored language and opens the other screens.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/lang.h"
#include "app/solution_place.h"
#include "platform/engine.h"

class Data;

class MainMenuManager : public engine::Component, public engine::BackHandler {
 public:
  // Set by the scene.
  engine::Prefab GlobalTemplate;                      // template of the global object
  engine::GameObject* LanguageDialougeBox = nullptr;  // the language dialog panel
  engine::Prefab Click;                               // the click-sound object
  engine::GameObject* ContinueButton = nullptr;       // "btn_Continue"
  // Whether a stored place is a step of the stored solution (its set, step,
  // number and count): Continue is offered only then. Without it the place
  // is taken as stored.
  std::function<bool(const solution_place::Place&)> placeAgrees;
  // Shown over the menu while there are no texts to show (the language pack
  // cannot be used): a fixed English message and "Try again".
  engine::GameObject* LanguageFailure = nullptr;
  // The dialog's language buttons with the language each one picks; the
  // button of the stored language is marked as the current one.
  std::vector<std::pair<std::string, engine::GameObject*>> LanguageOptions;
  // Found or made at start.
  engine::GameObject* Global = nullptr;
  // The shared table of the global object's Data.
  Lang* lang = nullptr;

  // Finds "Global" (or makes it from GlobalTemplate), runs its language
  // set-up, sets the menu texts and asks for the banner.
  void Start() override;
  // The back key (Escape) closes the language dialog.
  void Update() override;
  // The back gesture closes the language dialog when it is open; otherwise
  // the menu leaves it to the platform (false: the app is left).
  bool OnBack() override;

  // Buttons. Each spawns Click first.
  // Back to the place reached in the stored solution: loads the solution
  // scene, which opens there; the full-screen advert is only loaded (the
  // solution screen shows it at a calm moment).
  void Continue();
  void CaptureCube();     // advert if ready, then "GetCubeV2"
  void KnowYourCube();    // advert if ready, then "KnowYourCube"
  void Algorithm();       // advert if ready, then "Algorithms"
  void Timer();           // advert if ready, then "Timer"
  void Learn();           // advert if ready, then "LearnToSolve"
  void Exit();            // advert if ready, then quit at once
  void LanguageButton();  // shows the language dialog
  // Stores `Language` under "CurrentLanguage", reloads the shared table in
  // it, hides the dialog and sets the menu texts again. A language that
  // cannot be loaded changes nothing but the log ("The language pack cannot
  // be used: <why>"), and closes the dialog.
  void ChangeLanguage(const std::string& Language);
  // Hides the language dialog without a change.
  void CloseLanguageDialog();
  // The failure message's button: loads the language again; when that
  // still gives no texts, the app starts anew (its resources fetched again).
  void TryAgain();

  // Sets "txt_CaptureCube", "txt_Algorithm" and "txt_KnowYourCube" from the
  // table, and the exit and language labels when the scene has them; the
  // course's button with its progress ("3 of 7 lessons mastered · Next:
  // Yellow cross", from the stored progress); shows
  // "btn_Continue" ("Continue: step 7 of 17") while the stored solution has a
  // place that is not its end and agrees with it (placeAgrees), hides it
  // otherwise.
  void SetText();

 private:
  void SpawnClick();
  void OpenScene(const char* scene);
  void MarkCurrentLanguage();
  // Shows the failure message while the shared table has no texts.
  void ShowLanguageFailure();
  Data* data_ = nullptr;
};
