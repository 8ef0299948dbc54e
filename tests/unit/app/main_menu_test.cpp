// The global object, the main menu and the click object, on the headless
// engine with the real language pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/ad_manager.h"
#include "app/data.h"
#include "app/lang.h"
#include "app/main_menu_manager.h"
#include "app/text_keys.h"
#include "platform/headless/headless_driver.h"
#include "scenes/all_scenes.h"
#include "scenes/app_prefabs.h"

namespace {

using engine::FakeAdsSdk;
using engine::HeadlessDriver;

// Index i of this list goes with index i of kMenuKeys: txt_CaptureCube shows the text of the key
// DrawCube. A new entry goes into both.
const std::vector<std::string> kMenuTexts{"txt_CaptureCube", "txt_Algorithm", "txt_KnowYourCube"};
const std::vector<std::string> kMenuKeys{"DrawCube", "Algorithm", "KnowYourCube"};
const std::vector<std::string> kLanguages{"English", "Spanish", "Russian", "Japanese", "Hindi"};

// Roots (scene or persistent) of this name that are not being destroyed.
int CountRoots(engine::World& world, const std::string& name) {
  // A loaded scene's objects and those kept across loads are in separate lists, so both are
  // counted. Destroyed roots may still be listed, hence the test.
  int n = 0;
  for (const auto* roots : {&world.sceneRoots(), &world.persistentRoots()})
    for (const auto& r : *roots)
      if (r->name() == name && !r->destroyed()) ++n;
  return n;
}

// Brings the menu up to the end of its first frame. Preferences and asset files a test wants read
// at the start must be set before this call.
void StartMenu(HeadlessDriver& d) {
  RegisterAllScenes(d.world());
  d.LoadScene("MainMenu");
  d.StepFrame();
}

Data& GlobalData(HeadlessDriver& d) {
  return d.ComponentOf<Data>("Global");
}

// Loads the language afresh from the pack and compares the menu's texts with that, so the expected
// words follow the pack. The entry must be non-empty first, or an empty label would match it.
void ExpectMenuIn(HeadlessDriver& d, const std::string& language) {
  Lang reference(kLanguagePack, language);
  for (size_t i = 0; i < kMenuTexts.size(); ++i) {
    EXPECT_FALSE(reference.getString(kMenuKeys[i]).empty());
    EXPECT_EQ(d.TextOf(kMenuTexts[i]), reference.getString(kMenuKeys[i]))
        << kMenuTexts[i] << " in " << language;
  }
}

TEST(MainMenu, FirstStartStoresEnglishAndMakesTheGlobalObject) {
  HeadlessDriver d;
  StartMenu(d);
  EXPECT_EQ(d.prefs().GetString("CurrentLanguage"), "English");
  EXPECT_EQ(d.CountLogLine("Instantiated global"), 1);
  engine::GameObject& global = d.Object("Global");
  EXPECT_TRUE(global.persistent());
  EXPECT_EQ(Data::instanceRef, global.GetComponent<Data>());
  EXPECT_EQ(AdManager::Instance, global.GetComponent<AdManager>());
  // The menu points at the table inside Data rather than at a copy, so a change of language there
  // reaches the menu.
  EXPECT_EQ(d.ComponentOf<MainMenuManager>("MainMenuCanvas").lang, &GlobalData(d).lang);
  ExpectMenuIn(d, "English");
  EXPECT_FALSE(d.IsShown("LanguageDialougeBox"));
}

TEST(MainMenu, StoredLanguageIsUsedAtStart) {
  HeadlessDriver d;
  d.prefs().SetString("CurrentLanguage", "Russian");
  StartMenu(d);
  EXPECT_EQ(d.prefs().GetString("CurrentLanguage"), "Russian");
  ExpectMenuIn(d, "Russian");
}

TEST(MainMenu, AStoredLanguageThatIsNoneOfTheAppsFallsBackToEnglishAndIsRepaired) {
  struct Case {
    const char* name;
    std::string stored;  // as a string; "#" stores the number 7 instead
    std::string logged;  // how the log line shows it
  };
  // `logged` is the value as the log line quotes it: control bytes are written as escapes, and of
  // 5000 letters the first 40 are shown, followed by "..." outside the quotes.
  const std::vector<Case> cases{
      {"unknown", "Klingon", R"("Klingon")"},
      {"empty", "", R"("")"},
      {"lower case", "english", R"("english")"},
      {"a space after it", "English ", R"("English ")"},
      {"a number", "#", R"("")"},
      {"control bytes", std::string("Eng\x1b[2J\nlish"), R"("Eng\u001b[2J\nlish")"},
      {"very long", std::string(5000, 'x'), '"' + std::string(40, 'x') + "\"..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessDriver d;
    // The marker stores a number under the key, which the app has to treat as no language of its
    // own.
    if (c.stored == "#")
      d.prefs().SetInt("CurrentLanguage", 7);
    else
      d.prefs().SetString("CurrentLanguage", c.stored);
    StartMenu(d);
    ExpectMenuIn(d, "English");
    EXPECT_EQ(d.prefs().GetString("CurrentLanguage"), "English");
    EXPECT_EQ(d.CountLogLine("The stored language " + c.logged +
                             " is not one of the app's; English is used"),
              1);
    EXPECT_FALSE(d.IsShown("LanguageFailure"));
    // Repaired: the next start says nothing more.
    d.log().Clear();
    d.LoadScene("MainMenu");
    d.StepFrame();
    EXPECT_TRUE(d.LogLines().empty());
  }
}

TEST(MainMenu, ThePlatformGetsItsOwnTextsInTheLanguageShown) {
  HeadlessDriver d;
  StartMenu(d);
  const auto& texts = d.app().PlatformTexts();
  ASSERT_EQ(texts.size(), text_keys::kPlatformTexts.size());
  const Lang english(kLanguagePack, "English");
  EXPECT_EQ(texts.at("AdLabel"), english.Strings().at("AdLabel"));
  // No new start here: the press that chooses Spanish also has to hand the platform its texts
  // again.
  d.Press("btn_Language");
  d.Press("btn_Spanish");
  const Lang spanish(kLanguagePack, "Spanish");
  EXPECT_EQ(d.app().PlatformTexts().at("AdOpen"), spanish.Strings().at("AdOpen"));
  // Guards the check above, which would prove nothing if both languages had the same words.
  EXPECT_NE(d.app().PlatformTexts().at("AdOpen"), english.Strings().at("AdOpen"));
  for (const auto& [key, text] : d.app().PlatformTexts())
    EXPECT_EQ(text.find("<color="), std::string::npos) << key << ": plain text, no markup";
}

TEST(MainMenu, StepNameAndOrientationInstructionsComeFromTheTable) {
  HeadlessDriver d;
  d.prefs().SetString("CurrentLanguage", "Spanish");
  StartMenu(d);
  Lang reference(kLanguagePack, "Spanish");
  const Data& data = GlobalData(d);
  EXPECT_EQ(data.GetStepName(3), reference.getString("Step3"));
  EXPECT_FALSE(data.GetStepName(3).empty());
  const std::string top = reference.getString("OrientaitionTop");
  const std::string left = reference.getString("OrientaitionLeft");
  ASSERT_FALSE(top.empty());
  ASSERT_FALSE(left.empty());
  EXPECT_EQ(data.GetOrientationInstructions("Left"), top + left);
}

TEST(MainMenu, ReturningToTheMenuKeepsTheOneGlobalObject) {
  HeadlessDriver d;
  StartMenu(d);
  // Addresses are kept, so that the checks after the return can tell the same object from a new
  // one with equal contents.
  Data* data = &GlobalData(d);
  AdManager* ads = AdManager::Instance;
  // Marks the state with values the return must keep; Layer2SolvedVisited is left alone and has to
  // stay false.
  data->originalCube[4][0] = ORANGE;
  data->Layer1SolvedVisited = true;

  d.Press("btn_KnowYourCube");
  d.StepFrame();
  ASSERT_EQ(d.sceneName(), "KnowYourCube");
  ASSERT_NE(d.FindShown("Global"), nullptr);
  d.LoadScene("MainMenu");
  d.StepFrame();

  EXPECT_EQ(d.CountLogLine("Instantiated global"), 1);
  EXPECT_EQ(CountRoots(d.world(), "Global"), 1);
  EXPECT_EQ(&GlobalData(d), data);
  EXPECT_EQ(Data::instanceRef, data);
  EXPECT_EQ(data->originalCube[4][0], ORANGE);
  EXPECT_TRUE(data->Layer1SolvedVisited);
  EXPECT_FALSE(data->Layer2SolvedVisited);
  ExpectMenuIn(d, "English");

  // The same advert manager: it initialised once, and the interstitial that
  // the first button started loading is shown by the next one.
  EXPECT_EQ(AdManager::Instance, ads);
  EXPECT_EQ(d.ads().InitializedWith().size(), 1u);
  auto interstitials = d.ads().HandlesOf(FakeAdsSdk::Kind::Interstitial);
  ASSERT_EQ(interstitials.size(), 1u);
  // The fake SDK finishes this load only when told to. The first press started it, so the second
  // press finds an advert ready and shows it.
  d.ads().CompleteLoad(interstitials[0]);
  d.Press("btn_Algorithm");
  EXPECT_EQ(d.ads().ShowCount(), 1);
}

// Records which lifecycle steps ran.
struct Trace {
  int awake = 0, start = 0, update = 0;
};
// Placed after Data on the same object to see how far its life gets. The counts are kept outside
// the component, so they can be read once the object is gone.
class Probe : public engine::Component {
 public:
  explicit Probe(Trace* trace) : trace_(trace) {}
  void Awake() override { ++trace_->awake; }
  void Start() override { ++trace_->start; }
  void Update() override { ++trace_->update; }

 private:
  Trace* trace_;
};

// Data::instanceRef already names the first object, so a second one has to be marked destroyed
// before Spawn returns, and none of its other components may run. The first object and the number
// of advert initialisations must stay as they were.
TEST(MainMenu, SecondObjectCarryingDataRemovesItselfBeforeAnythingElseRuns) {
  HeadlessDriver d;
  StartMenu(d);
  Data* first = Data::instanceRef;
  ASSERT_NE(first, nullptr);

  Trace trace;
  engine::Prefab copy{"Global", [&trace](engine::GameObject& root) {
                        // Data comes first, so its removal of the object must stop a component
                        // that was added after it.
                        root.AddComponent<Data>();
                        root.AddComponent<Probe>(&trace);
                      }};
  engine::GameObject* second = d.world().Spawn(copy);
  EXPECT_TRUE(second->destroyed());
  EXPECT_EQ(d.FindShown("Global")->GetComponent<Data>(), first);
  // A copy of the real template: its advert manager never starts.
  d.world().Spawn(app_prefabs::GlobalPrefab());
  AdManager* ads = AdManager::Instance;
  d.StepFrames(2);

  EXPECT_EQ(trace.awake, 0);
  EXPECT_EQ(trace.start, 0);
  EXPECT_EQ(trace.update, 0);
  EXPECT_EQ(CountRoots(d.world(), "Global"), 1);
  EXPECT_EQ(Data::instanceRef, first);
  EXPECT_EQ(AdManager::Instance, ads);
  EXPECT_EQ(d.ads().InitializedWith().size(), 1u);
}

TEST(MainMenu, ChangeLanguageSwitchesStoredLanguageTableAndMenuAtOnce) {
  HeadlessDriver d;
  StartMenu(d);
  // The address of the shared table: a switch refills it in place, so pointers to it such as the
  // menu's stay valid.
  const Lang* shared = &GlobalData(d).lang;
  // The list begins away from English and has no language twice in a row, so each choice is a real
  // change; it ends on English to cover the way back.
  for (const std::string language : {"Japanese", "Spanish", "Hindi", "Russian", "English"}) {
    d.Press("btn_Language");
    ASSERT_TRUE(d.IsShown("LanguageDialougeBox"));
    d.Press("btn_" + language);
    // No frame in between: everything changed inside the press.
    EXPECT_EQ(d.prefs().GetString("CurrentLanguage"), language);
    EXPECT_FALSE(d.IsShown("LanguageDialougeBox"));
    ExpectMenuIn(d, language);
    Lang reference(kLanguagePack, language);
    EXPECT_EQ(&GlobalData(d).lang, shared);
    EXPECT_EQ(GlobalData(d).GetStepName(7), reference.getString("Step7")) << language;
    EXPECT_EQ(d.TextOf("txt_LanguageTitle"), reference.getString("Language"));
    // Only the button of the language in use carries is-current; the loop checks that the other
    // four do not.
    EXPECT_NE(d.Object("btn_" + language).role().find("is-current"), std::string::npos);
    for (const std::string& other : kLanguages) {
      if (other != language) {
        EXPECT_EQ(d.Object("btn_" + other).role().find("is-current"), std::string::npos);
      }
    }
    d.StepFrame();
  }
  // Two clicks per language (open, choose).
  EXPECT_EQ(d.audio().Count("click"), 10);
}

TEST(MainMenu, LanguageDialogListsTheLanguagesByTheirOwnNames) {
  HeadlessDriver d;
  StartMenu(d);
  const std::vector<std::pair<std::string, std::string>> names{{"English", "English"},
                                                               {"Spanish", "Español"},
                                                               {"Russian", "Русский"},
                                                               {"Japanese", "日本語"},
                                                               {"Hindi", "हिन्दी"}};
  for (const auto& [language, ownName] : names) EXPECT_EQ(d.TextOf("btn_" + language), ownName);
  engine::GameObject& list = d.Object("LanguageList");
  EXPECT_EQ(list.childCount(), 5);

  d.Press("btn_Language");
  d.Press("btn_CloseLanguage");
  EXPECT_FALSE(d.IsShown("LanguageDialougeBox"));
  d.Press("btn_Language");
  // A key press is handled in the next frame, unlike a button press, which acts at once.
  d.PressKey(engine::Key::Escape);
  d.StepFrame();
  EXPECT_FALSE(d.IsShown("LanguageDialougeBox"));
  EXPECT_EQ(d.prefs().GetString("CurrentLanguage"), "English");
}

TEST(MainMenu, EveryMenuButtonClicksAsksForAnAdvertAndGoesOn) {
  struct Case {
    std::string button;
    std::string scene;  // empty: quits
  };
  const std::vector<Case> cases{{"btn_CaptureCube", "GetCubeV2"},
                                {"btn_KnowYourCube", "KnowYourCube"},
                                {"btn_Algorithm", "Algorithms"},
                                {"btn_Exit", ""}};
  // A new driver for each button starts the click, advert and quit counts at zero, so this press
  // is the first request.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    HeadlessDriver d;
    StartMenu(d);
    d.Press(c.button);
    EXPECT_EQ(d.audio().Count("click"), 1);
    EXPECT_EQ(CountRoots(d.world(), "Click"), 1);
    // The first request only starts loading the interstitial.
    auto interstitials = d.ads().HandlesOf(FakeAdsSdk::Kind::Interstitial);
    ASSERT_EQ(interstitials.size(), 1u);
    EXPECT_EQ(d.ads().Find(interstitials[0])->loadRequests, 1);
    if (c.scene.empty()) {
      // Quitting is only counted here: the world runs on, and the scene must not have changed.
      EXPECT_EQ(d.app().QuitCount(), 1);
      d.StepFrame();
      EXPECT_EQ(d.sceneName(), "MainMenu");
    } else {
      EXPECT_EQ(d.app().QuitCount(), 0);
      d.StepFrame();
      EXPECT_EQ(d.sceneName(), c.scene);
      EXPECT_EQ(d.app().LoadedScenes().back(), c.scene);
    }
  }
}

TEST(MainMenu, ClickObjectIsGoneAboutOneSecondLaterAcrossASceneLoad) {
  HeadlessDriver d;
  StartMenu(d);
  d.Press("btn_CaptureCube");
  d.StepFrame();  // the scene changes at the end of this frame
  ASSERT_EQ(d.sceneName(), "GetCubeV2");
  EXPECT_EQ(CountRoots(d.world(), "Click"), 1);
  // The capture screen's start-up clicks once more in its first frame; both
  // copies live about a second.
  d.StepSeconds(0.9f);
  EXPECT_GE(CountRoots(d.world(), "Click"), 1);
  // 0.9 + 0.15 = 1.05 s, just past the second that a copy lives.
  d.StepSeconds(0.15f);
  EXPECT_EQ(CountRoots(d.world(), "Click"), 0);
  EXPECT_FALSE(d.Exists("Click"));
}

// Assets folder of our own, to break the pack.
class MenuWithOwnPack : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps the tests of this fixture from sharing a folder and
    // breaking each other's pack.
    dir_ = std::filesystem::temp_directory_path() /
           ("cube-menu-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    const std::filesystem::path built = HeadlessDriver::DefaultAssetsDir();
    // Copies, so that breaking or removing the pack leaves the built assets alone. A folder of the
    // same name may be left from an earlier run, so files are overwritten.
    std::filesystem::copy_file(built / "ads.json", dir_ / "ads.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(built / "LanguagePackAll.xml", dir_ / "LanguagePackAll.xml",
                               std::filesystem::copy_options::overwrite_existing);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the cut-off XML is in the file
  // before the next read.
  void BreakPack() { std::ofstream(dir_ / "LanguagePackAll.xml") << "<Languages><English>"; }
  HeadlessDriver::Options Options() const {
    HeadlessDriver::Options o;
    o.assetsDir = dir_.string();
    return o;
  }

  std::filesystem::path dir_;
};

TEST_F(MenuWithOwnPack, APackThatCannotBeUsedShowsAMessageWithAWayOn) {
  struct Case {
    const char* name;
    std::optional<std::string> pack;  // nothing: the file is missing
    const char* why;                  // the start of the logged reason
  };
  const std::vector<Case> cases{
      {"missing", std::nullopt, "Language pack 'LanguagePackAll' not found"},
      {"malformed", std::string("<Languages><English>"),
       "Language pack 'LanguagePackAll': malformed XML"},
      {"empty", std::string(""), "Language pack 'LanguagePackAll': malformed XML"},
      {"no languages", std::string("<Languages/>"), "it has no texts in English"},
      {"a language without its colour words",
       std::string(R"(<L><English><Text name="DrawCube" value="Solve"/></English></L>)"),
       "Language pack 'LanguagePackAll': language 'English' lacks the colour key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.pack)
      std::ofstream(dir_ / "LanguagePackAll.xml") << *c.pack;
    else
      std::filesystem::remove(dir_ / "LanguagePackAll.xml");
    // The driver comes after the pack is broken, because the menu reads it at the start.
    HeadlessDriver d(Options());
    StartMenu(d);
    ASSERT_TRUE(d.IsShown("LanguageFailure"));
    // These two texts are fixed English, as the pack that would supply them cannot be used.
    EXPECT_EQ(d.TextOf("txt_LanguageFailure"),
              "The app's texts could not be loaded. Check your connection, then try again.");
    EXPECT_EQ(d.TextOf("txt_TryAgain"), "Try again");
    int logged = 0;
    // Compared by its start only, because details may follow the reason; the line must come once.
    for (const std::string& line : d.LogLines())
      if (line.rfind(std::string("The language pack cannot be used: ") + c.why, 0) == 0) ++logged;
    EXPECT_EQ(logged, 1);

    // Still broken: the app starts anew, fetching its resources again.
    d.Press("btn_TryAgain");
    EXPECT_EQ(d.app().RestartCount(), 1);
    EXPECT_TRUE(d.IsShown("LanguageFailure"));

    // Mended: the menu comes up with its texts.
    std::filesystem::copy_file(
        std::filesystem::path(HeadlessDriver::DefaultAssetsDir()) / "LanguagePackAll.xml",
        dir_ / "LanguagePackAll.xml", std::filesystem::copy_options::overwrite_existing);
    d.Press("btn_TryAgain");
    // Still 1: once the pack can be read, the press fills the menu without a restart. The restored
    // file also leaves the folder ready for the next case.
    EXPECT_EQ(d.app().RestartCount(), 1);
    EXPECT_FALSE(d.IsShown("LanguageFailure"));
    ExpectMenuIn(d, "English");
  }
}

TEST_F(MenuWithOwnPack, APackWithoutTheStoredLanguageShowsEnglish) {
  std::ifstream in(dir_ / "LanguagePackAll.xml");
  std::string pack((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Closed first, because the same file is written again below.
  in.close();
  const size_t from = pack.find("<Spanish>");
  // `to` is one past the closing tag, so the erase below takes out the whole Spanish element and
  // the XML stays well formed.
  const size_t to = pack.find("</Spanish>") + std::string("</Spanish>").size();
  ASSERT_NE(from, std::string::npos);
  std::ofstream(dir_ / "LanguagePackAll.xml") << pack.erase(from, to - from);
  HeadlessDriver d(Options());
  d.prefs().SetString("CurrentLanguage", "Spanish");
  StartMenu(d);
  ExpectMenuIn(d, "English");
  EXPECT_FALSE(d.IsShown("LanguageFailure"));
  EXPECT_EQ(d.CountLogLine("The language pack has no texts in Spanish; English is shown"), 1);
  // Unlike an unknown name, which is replaced by English, a language of the app's own stays stored
  // and can be used again with a pack that has it.
  EXPECT_EQ(d.prefs().GetString("CurrentLanguage"), "Spanish") << "a choice of the user's, kept";
}

// A pack that fails after a good start must change nothing in the texts the user sees: the old
// table stays, and the failure is kept in languageProblem and logged.
TEST_F(MenuWithOwnPack, APackBrokenLaterKeepsTheTextsAndTheLanguage) {
  HeadlessDriver d(Options());
  StartMenu(d);
  ExpectMenuIn(d, "English");
  const std::string capture = d.TextOf("txt_CaptureCube");
  BreakPack();
  GlobalData(d).SetUpLanguage();
  EXPECT_EQ(GlobalData(d).lang.getString("DrawCube"), capture);
  EXPECT_FALSE(GlobalData(d).languageProblem.empty());
  d.Press("btn_Language");
  // Cleared so that the single line counted below comes from this press and not from the earlier
  // reload.
  d.log().Clear();
  d.Press("btn_Spanish");  // nothing escapes the button
  EXPECT_FALSE(d.IsShown("LanguageDialougeBox"));
  // The choice failed, so Spanish must not be stored, or the next start would ask for it.
  EXPECT_EQ(d.prefs().GetString("CurrentLanguage"), "English");
  EXPECT_EQ(d.TextOf("txt_CaptureCube"), capture);
  ASSERT_EQ(d.LogLines().size(), 1u);
  EXPECT_EQ(d.LogLines()[0].rfind("The language pack cannot be used: ", 0), 0u);
}

}  // namespace
