/*
 * Finds objects and their texts for the solution screens and loads the stored language. The
 * lookups pass null through, so FindBelow, TextIn and SetText can be chained without checks in
 * between.
 */
#include "solution/screen_helpers.h"

#include <exception>

#include "app/data.h"

namespace solution_screen {

engine::GameObject* FindBelow(const engine::GameObject* root, std::string_view name) {
  return root ? root->FindDescendant(name) : nullptr;
}

engine::Text* TextIn(engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* t = object->GetComponent<engine::Text>()) return t;
  return object->GetComponentInChildren<engine::Text>(true);
}

void SetText(engine::GameObject* object, std::string text) {
  if (engine::Text* t = TextIn(object)) t->SetText(std::move(text));
}

Lang LoadStoredLanguage() {
  Lang lang;
  engine::Prefs* prefs = engine::Services().prefs;
  std::string language = prefs ? prefs->GetString(pref_keys::kCurrentLanguage) : std::string();
  // Covers both a missing preference store and a language that was never stored.
  if (language.empty()) language = kDefaultLanguage;
  try {
    lang.SetLanguage(kLanguagePack, language);
  } catch (const std::exception&) {
    // No pack: every text stays empty.
  }
  return lang;
}

}  // namespace solution_screen
