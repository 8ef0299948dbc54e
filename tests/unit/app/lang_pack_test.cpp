// The shipped language pack: every language loads through Lang and has a
// non-empty text for every key the app looks up, with sound colour markup.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/lang.h"
#include "app/text_keys.h"
#include "platform/memory_services.h"
#include "platform/native/pugi_xml.h"

namespace {

class AssetResources : public engine::Resources {
 public:
  std::optional<std::string> LoadText(const std::string& path) override {
    std::ifstream in(std::string(CUBE_ASSETS_DIR) + "/" + path + ".xml", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  engine::TexturePtr LoadTexture(const std::string&) override { return nullptr; }
  std::vector<engine::TexturePtr> LoadAllTextures(const std::string&) override { return {}; }
};

const char* const kLanguages[] = {"English", "Spanish", "Russian", "Japanese", "Hindi"};

// Next UTF-8 code point at `i`, or 0 at the end.
std::uint32_t CodePointAt(const std::string& s, std::size_t i) {
  if (i >= s.size()) return 0;
  const auto b = static_cast<unsigned char>(s[i]);
  int n = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
  std::uint32_t cp = n == 0 ? b : b & (0x3F >> n);
  for (int k = 1; k <= n && i + k < s.size(); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// A sign that belongs to the letter before it: cutting a word in front of it
// would tear a written syllable apart.
bool IsCombining(std::uint32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x0900 && cp <= 0x0903) ||
         (cp >= 0x093A && cp <= 0x094F) || (cp >= 0x0951 && cp <= 0x0957) ||
         (cp >= 0x0962 && cp <= 0x0963) || cp == 0x3099 || cp == 0x309A;
}

// "" when every '<' of the text opens a known colour tag or closes one, the
// tags nest properly and no colour span ends inside a written syllable.
std::string MarkupProblem(const std::string& t) {
  static const char* const kOpen[] = {"<color=red>",    "<color=blue>",   "<color=green>",
                                      "<color=yellow>", "<color=orange>", "<color=white>"};
  int depth = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '<') continue;
    if (t.compare(i, 8, "</color>") == 0) {
      if (--depth < 0) return "unbalanced </color>";
      if (IsCombining(CodePointAt(t, i + 8))) return "colour span ends inside a syllable";
      i += 7;
      continue;
    }
    bool known = false;
    for (const char* open : kOpen) {
      const std::string o(open);
      if (t.compare(i, o.size(), o) == 0) {
        known = true;
        ++depth;
        i += o.size() - 1;
        break;
      }
    }
    if (!known) return "unknown tag at " + std::to_string(i);
  }
  return depth == 0 ? "" : "unclosed colour tag";
}

class PackTest : public ::testing::TestWithParam<const char*> {
 protected:
  PackTest() {
    engine::Services().resources = &resources;
    engine::Services().xml = &xml;
  }
  engine::ScopedMemoryServices services;
  AssetResources resources;
  engine::PugiXml xml;
};

TEST_P(PackTest, EveryKeyHasTextWithSoundMarkup) {
  Lang lang("LanguagePackAll", GetParam());
  for (const std::string& key : text_keys::AllKeys()) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(lang.Has(key));
    const std::string text = lang.getString(key);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(MarkupProblem(text), "") << text;
  }
  EXPECT_TRUE(services.log.Lines().empty());
}

TEST_P(PackTest, EveryColourWordIsMarkedInItsColour) {
  Lang lang("LanguagePackAll", GetParam());
  const char* const tags[] = {"red", "blue", "green", "yellow", "orange", "white"};
  for (std::size_t i = 0; i < text_keys::kColourKeys.size(); ++i) {
    const std::string key(text_keys::kColourKeys[i]);
    EXPECT_NE(lang.getString(key).find("<color=" + std::string(tags[i]) + ">"), std::string::npos)
        << key;
  }
}

// The values a screen puts into a text ("{n}", "{move}", ...) are in every
// language's text of that key, as in English.
TEST_P(PackTest, EveryTextHoldsThePlaceholdersOfItsEnglishText) {
  const auto placeholders = [](const std::string& text) {
    std::multiset<std::string> found;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
      const size_t close = text.find('}', open);
      if (close == std::string::npos) break;
      found.insert(text.substr(open, close - open + 1));
    }
    return found;
  };
  Lang english("LanguagePackAll", "English");
  Lang lang("LanguagePackAll", GetParam());
  for (const std::string& key : text_keys::AllKeys()) {
    const auto wanted = placeholders(english.Strings().at(key));
    std::set<std::string> unique(wanted.begin(), wanted.end());
    const auto got = placeholders(lang.Strings().at(key));
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()), unique) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PackTest, ::testing::ValuesIn(kLanguages));

TEST(Pack, KeyListHasNoRepeats) {
  const auto keys = text_keys::AllKeys();
  std::set<std::string> unique(keys.begin(), keys.end());
  EXPECT_EQ(unique.size(), keys.size());
}

}  // namespace
