/*
 * Keeps one Data object alive across scenes and fills its language table from the stored
 * preference. SetUpLanguage corrects an unknown stored language, loads a temporary table and moves
 * it into lang only when it holds texts, then passes the platform its share. The text getters read
 * that same table. LoadStoredLanguage is the lighter route: it returns a separate table and writes
 * no preference.
 */
#include "app/data.h"

#include <exception>
#include <map>
#include <vector>

#include "app/text_keys.h"
#include "platform/text_encoding.h"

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
  // A duplicate destroyed by Awake is not the registered instance, so its end must leave the
  // pointer alone.
  if (instanceRef == this) instanceRef = nullptr;
}

bool IsAppLanguage(std::string_view language) {
  for (const LanguageChoice& choice : kLanguages)
    if (language == choice.language) return true;
  return false;
}

namespace {

// A stored value as the log shows it: quoted, control bytes escaped, cut
// after 40 bytes.
std::string Shown(std::string_view value) {
  constexpr size_t kShown = 40;
  std::string out;
  engine::AppendJsonString(out, value.substr(0, kShown));
  // A value of exactly 40 bytes is shown whole; one of 41 loses its last byte and gains the dots.
  if (value.size() > kShown) out += "...";
  return out;
}

}  // namespace

void Data::SetUpLanguage() {
  engine::Prefs* prefs = engine::Services().prefs;
  if (prefs == nullptr) return;
  if (!prefs->HasKey(pref_keys::kCurrentLanguage))
    prefs->SetString(pref_keys::kCurrentLanguage, kDefaultLanguage);
  std::string language = prefs->GetString(pref_keys::kCurrentLanguage);
  if (!IsAppLanguage(language)) {
    engine::LogLine("The stored language " + Shown(language) +
                    " is not one of the app's; English is used");
    // Storage is corrected too, so the next set-up finds a valid name and does not report this
    // again.
    prefs->SetString(pref_keys::kCurrentLanguage, kDefaultLanguage);
    language = kDefaultLanguage;
  }
  languageProblem.clear();
  try {
    // A pack without the stored language still shows English when it can.
    std::vector<std::string> tries{language};
    // A stored "Russian" gives the tries Russian, then English; a stored "English" gives just one,
    // as a second would repeat it.
    if (language != kDefaultLanguage) tries.emplace_back(kDefaultLanguage);
    for (const std::string& tried : tries) {
      // Each try loads into its own table, so an empty result or an exception leaves the current
      // texts untouched.
      Lang fresh;
      {
        engine::ScopedLogSilence quiet;  // a missing language is reported here
        fresh.SetLanguage(kLanguagePack, tried);
      }
      if (!fresh.Strings().empty()) {
        lang = std::move(fresh);
        // Must follow the move, because the platform texts are taken from lang.
        SharePlatformTexts();
        if (tried != language)
          LogOnce("The language pack has no texts in " + language + "; English is shown");
        return;
      }
      if (languageProblem.empty()) languageProblem = "it has no texts in " + language;
    }
  } catch (const std::exception& e) {
    // A missing or broken pack keeps the table that was there.
    languageProblem = e.what();
  }
  LogOnce("The language pack cannot be used: " + languageProblem);
}

void Data::SharePlatformTexts() const {
  engine::App* app = engine::Services().app;
  if (!app || !HasTexts()) return;
  std::map<std::string, std::string> texts;
  for (std::string_view key : text_keys::kPlatformTexts) {
    const auto it = lang.Strings().find(std::string(key));
    // Keys absent from the table are left out, not sent as empty texts. The pack writes a line
    // break as a backslash and an n, which becomes a real newline here.
    if (it != lang.Strings().end())
      texts.emplace(std::string(key), Lang::ReplaceAll(it->second, "\\n", "\n"));
  }
  app->SetPlatformTexts(texts);
}

void Data::LogOnce(const std::string& line) {
  // The set-up runs at every menu start; one fault is told once.
  if (line == lastLanguageLine_) return;
  // Just the latest line is remembered: A, A, B, A is logged as A, B, A.
  lastLanguageLine_ = line;
  engine::LogLine(line);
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
  // Without a preference store the name is empty, which matches no app language, so English is
  // loaded. An unknown name is replaced for this load alone.
  if (!IsAppLanguage(language)) language = kDefaultLanguage;
  try {
    lang.SetLanguage(kLanguagePack, language);
  } catch (const std::exception&) {
    // No pack: every text stays empty.
  }
  return lang;
}
