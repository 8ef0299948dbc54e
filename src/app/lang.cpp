/*
 * Keeps the raw texts of one language by key and produces display text from them on request. The
 * three setters form a chain: resource text, then parsed XML, then the table, with failures on the
 * way turned into LangError. getString does the line breaks and colour markup anew on each call,
 * so Strings() shows the entries without either. The colour words it marks up come from the same
 * table, which is why a pack must define them before it is accepted.
 */
#include "app/lang.h"

#include <array>
#include <utility>

#include "app/text_keys.h"

namespace {

// key is a table key, not the word to search for: getString looks up the current language's word
// under it and puts open before that word.
struct ColourTag {
  std::string_view key;
  std::string_view open;
};

constexpr std::array<ColourTag, 6> kColourTags{{
    {"Red", "<color=red>"},
    {"Blue", "<color=blue>"},
    {"Green", "<color=green>"},
    {"Yellow", "<color=yellow>"},
    {"Orange", "<color=orange>"},
    {"White", "<color=white>"},
}};

constexpr std::string_view kCloseTag = "</color>";

// Colour words of the supported languages that are marked up whatever the
// current language, applied in this order after the colour keys.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kFixedReplacements{{
    {"Blanca", "<color=white>Blanco</color>"},
    {"Amarilla", "<color=yellow>Amarilla</color>"},
    {"Anaranjado", "<color=orange>Anaranjado</color>"},
    {"Оранжевый", "<color=orange>Оранжевый</color>"},
    {"оранжевый", "<color=orange>оранжевый</color>"},
    {"белый", "<color=white>белый</color>"},
    {"Синий", "<color=blue>Синий</color>"},
    {"синий", "<color=blue>синий</color>"},
    {"Красный", "<color=red>Красный</color>"},
    {"красный", "<color=red>красный</color>"},
    {"Зеленый", "<color=green>Зеленый</color>"},
    {"зеленый", "<color=green>зеленый</color>"},
    {"желтый", "<color=yellow>желтый</color>"},
    {"ホワイト", "<color=white>ホワイト</color>"},
    {"オレンジ", "<color=orange>オレンジ</color>"},
    {"ブルー", "<color=blue>ブルー</color>"},
    {"レッド", "<color=red>レッド</color>"},
    {"グリーン", "<color=green>グリーン</color>"},
    {"イエロー", "<color=yellow>イエロー</color>"},
    {"पीले", "<color=yellow>पीले</color>"},
}};

}  // namespace

std::string Lang::ReplaceAll(std::string text, std::string_view search,
                             std::string_view replacement) {
  // An empty search would match at every position without moving forward.
  if (search.empty()) return text;
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(search); at != std::string::npos; at = text.find(search, from)) {
    out.append(text, from, at - from);
    out.append(replacement);
    from = at + search.size();
  }
  // A match moves from past at least one character, so zero here means that nothing was found.
  if (from == 0) return text;
  out.append(text, from, std::string::npos);
  return out;
}

// The braces are part of the pattern, so filling "step" leaves "{steps}" alone. A field that does
// not occur leaves the text unchanged.
std::string Lang::Fill(std::string text, std::string_view field, std::string_view value) {
  std::string pattern(1, '{');
  pattern.append(field);
  pattern.push_back('}');
  return ReplaceAll(std::move(text), pattern, value);
}

Lang::Lang(const std::string& path, const std::string& language) {
  SetLanguage(path, language);
}

void Lang::SetLanguage(const std::string& path, const std::string& language) {
  engine::ServiceSet& services = engine::Services();
  if (!services.resources) throw LangError("Language pack '" + path + "': no resource service");
  if (!services.xml) throw LangError("Language pack '" + path + "': no XML service");
  const std::optional<std::string> text = services.resources->LoadText(path);
  if (!text) throw LangError("Language pack '" + path + "' not found");
  try {
    SetLanguageFromText(*text, language, *services.xml);
  } catch (const LangError& e) {
    // The inner setters do not know the resource path, so it is added here on the way out.
    throw LangError("Language pack '" + path + "': " + e.what());
  }
}

void Lang::SetLanguageFromText(std::string_view packText, const std::string& language,
                               engine::Xml& xml) {
  engine::XmlNode pack;
  try {
    pack = xml.Parse(packText);
  } catch (const engine::XmlError& e) {
    throw LangError(std::string("malformed XML: ") + e.what());
  }
  SetLanguageFromPack(pack, language);
}

void Lang::SetLanguageFromPack(const engine::XmlNode& pack, const std::string& language) {
  const engine::XmlNode* entries = nullptr;
  // The first element with the language's name wins; later ones of the same name are not read.
  for (const engine::XmlNode& child : pack.children) {
    if (child.isElement && child.name == language) {
      entries = &child;
      break;
    }
  }
  if (!entries) {
    // An unknown language is not an exception: the table ends up empty, and a caller that must
    // tell the difference checks Strings().empty(), as MainMenuManager::ChangeLanguage does.
    Strings_.clear();
    engine::LogLine("The specified language does not exist: " + language);
    return;
  }
  // The new table replaces the current one only once it is complete and usable.
  std::unordered_map<std::string, std::string> table;
  for (const engine::XmlNode& entry : entries->children) {
    if (!entry.isElement)
      throw LangError("language '" + language + "' holds text where an entry element belongs");
    const std::string* name = entry.Attribute("name");
    const std::string* value = entry.Attribute("value");
    // An entry without a name is stored under the empty key, so a second nameless entry counts as
    // a duplicate. A missing value becomes an empty text, which is refused only for the colour
    // keys.
    std::string key = name ? *name : std::string();
    if (!table.emplace(key, value ? *value : std::string()).second)
      throw LangError("language '" + language + "' defines the key '" + key + "' twice");
  }
  for (std::string_view colour : text_keys::kColourKeys) {
    auto it = table.find(std::string(colour));
    if (it == table.end())
      throw LangError("language '" + language + "' lacks the colour key '" + std::string(colour) +
                      "'");
    if (it->second.empty())
      throw LangError("language '" + language + "' has an empty text for the colour key '" +
                      std::string(colour) + "'");
  }
  // Reached only after every check has passed; a throw above leaves the former table in place.
  Strings_ = std::move(table);
}

std::string Lang::getString(const std::string& name) const {
  auto it = Strings_.find(name);
  if (it == Strings_.end()) {
    engine::LogLine("The specified string does not exist: " + name);
    return "";
  }
  // The pack writes a line break as two characters, a backslash and an n; they become one newline
  // here.
  std::string t = ReplaceAll(it->second, "\\n", "\n");
  for (const ColourTag& tag : kColourTags) {
    auto colour = Strings_.find(std::string(tag.key));
    if (colour == Strings_.end() || colour->second.empty()) continue;
    // The word is wrapped as the table spells it, with a case-sensitive search: if the entry for
    // "Red" is "Rojo", "Gira Rojo" becomes "Gira <color=red>Rojo</color>", while "rojo" is not
    // touched by this pass.
    const std::string& w = colour->second;
    t = ReplaceAll(std::move(t), w, std::string(tag.open) + w + std::string(kCloseTag));
  }
  for (const auto& [search, replacement] : kFixedReplacements)
    t = ReplaceAll(std::move(t), search, replacement);
  return t;
}
