#include "scenes/main_menu_scene.h"

#include <array>
#include <functional>
#include <string>

#include "app/data.h"
#include "app/main_menu_manager.h"
#include "scenes/app_prefabs.h"
#include "solution/solution_model.h"

namespace {

using engine::GameObject;
using engine::MakeButton;
using engine::MakePanel;

}  // namespace

void BuildMainMenu(engine::World& world) {
  GameObject* screen = engine::MakeScreen(world, "MainMenuCanvas", "screen main-menu");
  auto* menu = screen->AddComponent<MainMenuManager>();
  menu->GlobalTemplate = app_prefabs::GlobalPrefab();
  menu->Click = app_prefabs::ClickPrefab();
  menu->placeAgrees = solution::PlaceAgrees;

  // Button labels are set by the menu from the language pack, unless given.
  GameObject* header = MakePanel(screen, "MenuHeader", "panel menu-header");
  engine::MakeText(header, "txt_Title", "Cube Tutor", "title hero");

  GameObject* buttons = MakePanel(screen, "MenuButtons", "column menu-buttons");
  // Shown while a stored solution has steps left (label set by the menu).
  menu->ContinueButton = MakeButton(buttons, "btn_Continue", "txt_Continue", "",
                                    "button primary continue", [menu] { menu->Continue(); });
  MakeButton(buttons, "btn_CaptureCube", "txt_CaptureCube", "", "button primary",
             [menu] { menu->CaptureCube(); });
  MakeButton(buttons, "btn_KnowYourCube", "txt_KnowYourCube", "", "button primary",
             [menu] { menu->KnowYourCube(); });
  MakeButton(buttons, "btn_Algorithm", "txt_Algorithm", "", "button primary",
             [menu] { menu->Algorithm(); });
  MakeButton(buttons, "btn_Timer", "txt_Timer", "", "button primary", [menu] { menu->Timer(); });
  // The course, with its progress and the next lesson under the label, a
  // line each (set by the menu).
  GameObject* learn = MakeButton(buttons, "btn_Learn", "txt_Learn", "", "button primary learn",
                                 [menu] { menu->Learn(); });
  engine::MakeText(learn, "txt_LearnProgress", "", "caption learn-progress");
  engine::MakeText(learn, "txt_LearnNext", "", "caption learn-progress");
  MakeButton(buttons, "btn_Exit", "txt_Exit", "", "button secondary", [menu] { menu->Exit(); });

  GameObject* footer = MakePanel(screen, "MenuFooter", "row menu-footer");
  MakeButton(footer, "btn_Language", "txt_Language", "", "button secondary language",
             [menu] { menu->LanguageButton(); });

  // The language dialog: hidden until the language button opens it.
  GameObject* box = MakePanel(screen, "LanguageDialougeBox", "overlay language-overlay");
  GameObject* dialog = MakePanel(box, "LanguageDialog", "dialog language-dialog");
  GameObject* dialogHeader = MakePanel(dialog, "LanguageDialogHeader", "row dialog-header");
  engine::MakeText(dialogHeader, "txt_LanguageTitle", "", "title");
  MakeButton(dialogHeader, "btn_CloseLanguage", "txt_CloseLanguage", "\u2715", "button icon close",
             [menu] { menu->CloseLanguageDialog(); });
  GameObject* list = MakePanel(dialog, "LanguageList", "column language-list");
  for (const LanguageChoice& choice : kLanguages) {
    std::string language = choice.language;
    GameObject* button =
        MakeButton(list, "btn_" + language, "txt_" + language, choice.ownName,
                   "button language-option", [menu, language] { menu->ChangeLanguage(language); });
    menu->LanguageOptions.emplace_back(language, button);
  }
  box->SetActive(false);
  menu->LanguageDialougeBox = box;

  // No texts could be loaded: a message in English (the pack is what failed)
  // with a way on.
  GameObject* failure = MakePanel(screen, "LanguageFailure", "overlay language-failure");
  GameObject* failureDialog = MakePanel(failure, "LanguageFailureDialog", "dialog");
  engine::MakeText(failureDialog, "txt_LanguageFailure",
                   "The app's texts could not be loaded. Check your connection, then try again.",
                   "text");
  MakeButton(failureDialog, "btn_TryAgain", "txt_TryAgain", "Try again", "button primary",
             [menu] { menu->TryAgain(); });
  failure->SetActive(false);
  menu->LanguageFailure = failure;
}
