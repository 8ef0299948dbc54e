#include "app/data.h"

#include <exception>

#include "app/text_keys.h"

Data* Data::instanceRef = nullptr;

void Data::Awake() {
  if (instanceRef != nullptr && instanceRef != this) {
    engine::Destroy(gameObject());
    return;
  }
  instanceRef = this;
  engine::DontDestroyOnLoad(gameObject());
}

void Data::OnDestroy() {
  if (instanceRef == this) instanceRef = nullptr;
}

void Data::SetUpLanguage() {
  engine::Prefs* prefs = engine::Services().prefs;
  if (prefs == nullptr) return;
  if (!prefs->HasKey(pref_keys::kCurrentLanguage))
    prefs->SetString(pref_keys::kCurrentLanguage, kDefaultLanguage);
  try {
    Lang fresh(kLanguagePack, prefs->GetString(pref_keys::kCurrentLanguage));
    lang = std::move(fresh);
  } catch (const std::exception&) {
    // A missing or broken pack keeps the table that was there.
  }
}

std::string Data::GetStepName(int i) const {
  return lang.getString(text_keys::StepKey(i));
}

std::string Data::GetOrientationInstructions(const std::string& o) const {
  return lang.getString(std::string(text_keys::kOrientationTop)) +
         lang.getString(text_keys::OrientationKey(o));
}

Lang LoadStoredLanguage() {
  Lang lang;
  engine::Prefs* prefs = engine::Services().prefs;
  std::string language = prefs ? prefs->GetString(pref_keys::kCurrentLanguage) : std::string();
  if (language.empty()) language = kDefaultLanguage;
  try {
    lang.SetLanguage(kLanguagePack, language);
  } catch (const std::exception&) {
    // No pack: every text stays empty.
  }
  return lang;
}
