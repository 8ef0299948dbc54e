// The global object, the main menu and the click object, on the headless
// engine with the real language pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ad_manager.h"
#include "app/data.h"
#include "app/lang.h"
#include "app/main_menu_manager.h"
#include "platform/headless/headless_driver.h"
#include "scenes/all_scenes.h"
#include "scenes/app_prefabs.h"

namespace {

using engine::FakeAdsSdk;
using engine::HeadlessDriver;

const std::vector<std::string> kMenuTexts{"txt_CaptureCube", "txt_Algorithm", "txt_KnowYourCube"};
const std::vector<std::string> kMenuKeys{"DrawCube", "Algorithm", "KnowYourCube"};
const std::vector<std::string> kLanguages{"English", "Spanish", "Russian", "Japanese", "Hindi"};

// Roots (scene or persistent) of this name that are not being destroyed.
int CountRoots(engine::World& world, const std::string& name) {
  int n = 0;
  for (const auto* roots : {&world.sceneRoots(), &world.persistentRoots()})
    for (const auto& r : *roots)
      if (r->name() == name && !r->destroyed()) ++n;
  return n;
}

void StartMenu(HeadlessDriver& d) {
  RegisterAllScenes(d.world());
  d.LoadScene("MainMenu");
  d.StepFrame();
}

Data& GlobalData(HeadlessDriver& d) {
  return d.ComponentOf<Data>("Global");
}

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

TEST(MainMenu, UnknownStoredLanguageGivesEmptyTexts) {
  HeadlessDriver d;
  d.prefs().SetString("CurrentLanguage", "Klingon");
  StartMenu(d);
  EXPECT_TRUE(d.HasLogLine("The specified language does not exist: Klingon"));
  for (const auto& name : kMenuTexts) EXPECT_EQ(d.TextOf(name), "") << name;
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
  Data* data = &GlobalData(d);
  AdManager* ads = AdManager::Instance;
  data->cube[2][5] = WHITE;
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
  EXPECT_EQ(data->cube[2][5], WHITE);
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
  d.ads().CompleteLoad(interstitials[0]);
  d.Press("btn_Algorithm");
  EXPECT_EQ(d.ads().ShowCount(), 1);
}

// Records which lifecycle steps ran.
struct Trace {
  int awake = 0, start = 0, update = 0;
};
class Probe : public engine::Component {
 public:
  explicit Probe(Trace* trace) : trace_(trace) {}
  void Awake() override { ++trace_->awake; }
  void Start() override { ++trace_->start; }
  void Update() override { ++trace_->update; }

 private:
  Trace* trace_;
};

TEST(MainMenu, SecondObjectCarryingDataRemovesItselfBeforeAnythingElseRuns) {
  HeadlessDriver d;
  StartMenu(d);
  Data* first = Data::instanceRef;
  ASSERT_NE(first, nullptr);

  Trace trace;
  engine::Prefab copy{"Global", [&trace](engine::GameObject& root) {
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
  const Lang* shared = &GlobalData(d).lang;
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
  d.StepSeconds(0.15f);
  EXPECT_EQ(CountRoots(d.world(), "Click"), 0);
  EXPECT_FALSE(d.Exists("Click"));
}

// Assets folder of our own, to break the pack.
class MenuWithOwnPack : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("cube-menu-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    const std::filesystem::path built = HeadlessDriver::DefaultAssetsDir();
    std::filesystem::copy_file(built / "ads.json", dir_ / "ads.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(built / "LanguagePackAll.xml", dir_ / "LanguagePackAll.xml",
                               std::filesystem::copy_options::overwrite_existing);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void BreakPack() { std::ofstream(dir_ / "LanguagePackAll.xml") << "<Languages><English>"; }
  HeadlessDriver::Options Options() const {
    HeadlessDriver::Options o;
    o.assetsDir = dir_.string();
    return o;
  }

  std::filesystem::path dir_;
};

TEST_F(MenuWithOwnPack, BrokenPackAtFirstStartIsSwallowed) {
  BreakPack();
  HeadlessDriver d(Options());
  StartMenu(d);
  EXPECT_EQ(d.prefs().GetString("CurrentLanguage"), "English");
  EXPECT_EQ(d.CountLogLine("Instantiated global"), 1);
  EXPECT_TRUE(GlobalData(d).lang.Strings().empty());
  for (const auto& name : kMenuTexts) EXPECT_EQ(d.TextOf(name), "") << name;
}

TEST_F(MenuWithOwnPack, BrokenPackLaterKeepsTheTableButFailsTheLanguageDialog) {
  HeadlessDriver d(Options());
  StartMenu(d);
  ExpectMenuIn(d, "English");
  BreakPack();
  GlobalData(d).SetUpLanguage();
  EXPECT_EQ(GlobalData(d).lang.getString("DrawCube"), d.TextOf("txt_CaptureCube"));
  EXPECT_FALSE(d.TextOf("txt_CaptureCube").empty());
  d.Press("btn_Language");
  EXPECT_THROW(d.Press("btn_Spanish"), LangError);
}

}  // namespace
