#include "scenes/main_menu_scene.h"

#include <array>
#include <functional>
#include <string>

#include "app/main_menu_manager.h"
#include "scenes/app_prefabs.h"

namespace {

using engine::GameObject;

GameObject* AddNode(GameObject* parent, const char* name, const char* role) {
  GameObject* o = parent->AddChild(name);
  o->SetRole(role);
  return o;
}

// A button with a text label child; the label's text is set later by the
// menu (from the language pack) unless `label` is given.
GameObject* AddButton(GameObject* parent, const std::string& name, const std::string& labelName,
                      const char* role, std::function<void()> onClick, std::string label = {}) {
  GameObject* button = parent->AddChild(name);
  button->SetRole(role);
  button->AddComponent<engine::Button>(std::move(onClick));
  GameObject* text = button->AddChild(labelName);
  text->SetRole("label");
  text->AddComponent<engine::Text>(std::move(label));
  return button;
}

struct LanguageChoice {
  const char* language;  // the pack's name for it, stored as "CurrentLanguage"
  const char* ownName;   // how the language calls itself
};

constexpr std::array<LanguageChoice, 5> kLanguages{{
    {"English", "English"},
    {"Spanish", "Español"},
    {"Russian", "Русский"},
    {"Japanese", "日本語"},
    {"Hindi", "हिन्दी"},
}};

}  // namespace

void BuildMainMenu(engine::World& world) {
  GameObject* screen = world.CreateObject("MainMenuCanvas");
  screen->SetRole("screen main-menu");
  auto* menu = screen->AddComponent<MainMenuManager>();
  menu->GlobalTemplate = app_prefabs::GlobalPrefab();
  menu->Click = app_prefabs::ClickPrefab();

  GameObject* header = AddNode(screen, "MenuHeader", "panel menu-header");
  GameObject* title = AddNode(header, "txt_Title", "title hero");
  title->AddComponent<engine::Text>("Cube Tutor");

  GameObject* buttons = AddNode(screen, "MenuButtons", "column menu-buttons");
  AddButton(buttons, "btn_CaptureCube", "txt_CaptureCube", "button primary",
            [menu] { menu->CaptureCube(); });
  AddButton(buttons, "btn_KnowYourCube", "txt_KnowYourCube", "button primary",
            [menu] { menu->KnowYourCube(); });
  AddButton(buttons, "btn_Algorithm", "txt_Algorithm", "button primary",
            [menu] { menu->Algorithm(); });
  AddButton(buttons, "btn_Exit", "txt_Exit", "button secondary", [menu] { menu->Exit(); });

  GameObject* footer = AddNode(screen, "MenuFooter", "row menu-footer");
  AddButton(footer, "btn_Language", "txt_Language", "button secondary language",
            [menu] { menu->LanguageButton(); });

  // The language dialog: hidden until the language button opens it.
  GameObject* box = AddNode(screen, "LanguageDialougeBox", "overlay language-overlay");
  GameObject* dialog = AddNode(box, "LanguageDialog", "dialog language-dialog");
  GameObject* dialogHeader = AddNode(dialog, "LanguageDialogHeader", "row dialog-header");
  AddNode(dialogHeader, "txt_LanguageTitle", "title")->AddComponent<engine::Text>();
  AddButton(
      dialogHeader, "btn_CloseLanguage", "txt_CloseLanguage", "button icon close",
      [menu] { menu->CloseLanguageDialog(); }, "\u2715");
  GameObject* list = AddNode(dialog, "LanguageList", "column language-list");
  for (const LanguageChoice& choice : kLanguages) {
    std::string language = choice.language;
    GameObject* button = AddButton(
        list, "btn_" + language, "txt_" + language, "button language-option",
        [menu, language] { menu->ChangeLanguage(language); }, choice.ownName);
    menu->LanguageOptions.emplace_back(language, button);
  }
  box->SetActive(false);
  menu->LanguageDialougeBox = box;
}
