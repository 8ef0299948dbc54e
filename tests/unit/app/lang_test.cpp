// Lang: loading a language from a pack, lookups with line breaks and colour
// markup, and the refusal of broken packs.
#include "app/lang.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/memory_services.h"
#include "platform/native/pugi_xml.h"

namespace {

// Resources held in memory. A path without an entry gives nullopt, which Lang turns into a
// LangError, and a test can replace a pack between two loads by assigning to texts.
class MapResources : public engine::Resources {
 public:
  std::map<std::string, std::string> texts;
  std::optional<std::string> LoadText(const std::string& path) override {
    auto it = texts.find(path);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  }
  engine::TexturePtr LoadTexture(const std::string&) override { return nullptr; }
  std::vector<engine::TexturePtr> LoadAllTextures(const std::string&) override { return {}; }
};

// Lang refuses a language that lacks one of these six keys, so Language() puts them in front of
// the entries of each language it builds.
const char* kColours =
    R"(<c name="Red" value="Red"/><c name="Blue" value="Blue"/><c name="Green" value="Green"/>)"
    R"(<c name="Yellow" value="Yellow"/><c name="Orange" value="Orange"/>)"
    R"(<c name="White" value="White"/>)";

std::string Pack(const std::string& body) {
  return "<Pack>" + body + "</Pack>";
}
std::string Language(const std::string& name, const std::string& entries) {
  return "<" + name + ">" + kColours + entries + "</" + name + ">";
}

class LangTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the global services point at live
  // objects for the whole test.
  LangTest() {
    engine::Services().resources = &resources;
    engine::Services().xml = &xml;
    // The pack holds the odd cases on purpose: an entry without a value, one without a name, and
    // two languages of the same name.
    resources.texts["LanguagePackAll"] =
        Pack(Language("English", R"(<s name="Two" value="one\ntwo"/>)"
                                 R"(<s name="Cross" value="Red and White, Red again"/>)"
                                 R"(<s name="Spanish" value="la cara Blanca"/>)"
                                 R"(<s name="Empty"/>)"
                                 R"(<s value="nameless"/>)") +
             Language("Testish", R"(<s name="Only" value="first"/>)") +
             Language("Testish", R"(<s name="Only" value="second"/>)") +
             "<Russian>"
             R"(<c name="Red" value="красный"/><c name="Blue" value="синий"/>)"
             R"(<c name="Green" value="зеленый"/><c name="Yellow" value="желтый"/>)"
             R"(<c name="Orange" value="оранжевый"/><c name="White" value="белый"/>)"
             R"(<s name="Face" value="красный центр"/></Russian>)");
  }

  engine::ScopedMemoryServices services;
  MapResources resources;
  engine::PugiXml xml;
};

// The raw string in the pack holds a backslash and an n, which the lookup turns into a real line
// break. Each occurrence of a colour word is wrapped, so "Red" in "Cross" is marked twice. A
// missing value reads as empty text and a missing name as the key "", and neither is logged.
TEST_F(LangTest, LookupsDecorateLineBreaksAndColours) {
  Lang lang("LanguagePackAll", "English");
  struct Case {
    const char* key;
    const char* want;
  } cases[] = {
      {"Two", "one\ntwo"},
      {"Cross",
       "<color=red>Red</color> and <color=white>White</color>, <color=red>Red</color> again"},
      {"Spanish", "la cara <color=white>Blanco</color>"},
      {"Red", "<color=red>Red</color>"},
      {"Orange", "<color=orange>Orange</color>"},
      {"Empty", ""},
      {"", "nameless"},
  };
  for (const Case& c : cases) EXPECT_EQ(lang.getString(c.key), c.want) << c.key;
  EXPECT_TRUE(services.log.Lines().empty());
}

TEST_F(LangTest, MissingKeyLogsAndGivesEmptyText) {
  Lang lang("LanguagePackAll", "English");
  EXPECT_EQ(lang.getString("Nope"), "");
  // A missing key is told apart from an empty text only by this log line, since both return "".
  EXPECT_EQ(services.log.Lines(),
            std::vector<std::string>{"The specified string does not exist: Nope"});
}

TEST_F(LangTest, ColourTextEqualToAFixedWordIsWrappedTwice) {
  Lang lang("LanguagePackAll", "Russian");
  // The word is both this language's own text for "Red" and one of the fixed colour words, so two
  // replacements each add a pair of tags.
  EXPECT_EQ(lang.getString("Face"), "<color=red><color=red>красный</color></color> центр");
}

// A repeated language name is accepted and the later one ignored, unlike a repeated key inside one
// language, which is refused.
TEST_F(LangTest, FirstLanguageOfANameCounts) {
  Lang lang("LanguagePackAll", "Testish");
  EXPECT_EQ(lang.getString("Only"), "first");
}

TEST_F(LangTest, UnknownLanguageEmptiesTheTable) {
  Lang lang("LanguagePackAll", "English");
  // An unknown language does not throw. It replaces the English table with an empty one, so a key
  // that existed before is now reported as missing.
  lang.SetLanguage("LanguagePackAll", "Klingon");
  EXPECT_TRUE(lang.Strings().empty());
  EXPECT_EQ(lang.getString("Two"), "");
  EXPECT_EQ(services.log.Lines(),
            (std::vector<std::string>{"The specified language does not exist: Klingon",
                                      "The specified string does not exist: Two"}));
}

// A load that throws must leave the earlier table in use. Each case therefore tries to replace the
// English table and then looks up "Two" in it. An ordinary key may have an empty text, but a
// colour key may not, and it has its own message for being absent.
TEST_F(LangTest, BrokenPacksAreRefusedAndKeepTheTable) {
  struct Case {
    const char* what;
    std::string pack;
    const char* message;  // part of the error text
  } cases[] = {
      {"malformed XML", "<Pack><English>", "malformed XML"},
      {"text inside a language", Pack(Language("Fr", "stray text")), "'Fr' holds text"},
      {"duplicate key", Pack(Language("Fr", R"(<s name="k" value="1"/><s name="k" value="2"/>)")),
       "key 'k' twice"},
      {"missing colour key",
       Pack(R"(<Fr><c name="Red" value="Rouge"/><c name="Blue" value="Bleu"/></Fr>)"),
       "'Fr' lacks the colour key 'Green'"},
      {"empty colour text",
       Pack(R"(<Fr><c name="Red" value="Rouge"/><c name="Blue" value="Bleu"/>)"
            R"(<c name="Green" value="Vert"/><c name="Yellow"/><c name="Orange" value="O"/>)"
            R"(<c name="White" value="Blanc"/></Fr>)"),
       "'Fr' has an empty text for the colour key 'Yellow'"},
  };
  Lang lang("LanguagePackAll", "English");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resources.texts["Broken"] = c.pack;
    try {
      lang.SetLanguage("Broken", "Fr");
      // Reached only when SetLanguage did not throw. The failure is recorded and the remaining
      // cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const LangError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(lang.getString("Two"), "one\ntwo");
  }
  // A pack that is not found throws from SetLanguage and from the constructor alike, and the
  // existing object keeps its table here too.
  EXPECT_THROW(lang.SetLanguage("NoSuchPack", "English"), LangError);
  EXPECT_THROW(Lang("NoSuchPack", "English"), LangError);
  EXPECT_EQ(lang.getString("Two"), "one\ntwo");
}

TEST_F(LangTest, OnlyTheLoadedLanguageIsChecked) {
  // A broken language elsewhere in the pack does not stop a good one.
  resources.texts["Mixed"] = Pack("<Fr>text</Fr>" + Language("English", ""));
  // The "Fr" entry would be refused if it were loaded, as in the stray text case above. English
  // has no entries beyond the colour keys and still loads.
  Lang lang("Mixed", "English");
  EXPECT_EQ(lang.getString("Blue"), "<color=blue>Blue</color>");
}

TEST(ReplaceAll, DoesNotRescanInsertedText) {
  // The search goes on after the inserted text: each "a" of "aXa" becomes "aa" once, where
  // rescanning would never end. "aaa" has one match of "aa" from the left and one "a" left over,
  // giving "ba". An empty search text changes nothing.
  EXPECT_EQ(Lang::ReplaceAll("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(Lang::ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Lang::ReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
