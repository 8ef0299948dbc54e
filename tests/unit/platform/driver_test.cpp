// The headless driver: buttons as a user presses them, input injection, the
// fallback scene, file resources and the installed services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"

namespace {

using engine::GameObject;
using engine::HeadlessDriver;
using engine::TouchPhase;
using engine::World;

TEST(DriverTest, PressButtonIsRefusedForHiddenOrDisabledButtons) {
  HeadlessDriver d;
  int clicks = 0;
  // The builder is stored and runs at LoadScene. It holds clicks by reference and all three
  // buttons share that counter, so a refused press that still ran its callback would show in the
  // total.
  d.RegisterScene("S", [&clicks](World& w) {
    GameObject* panel = w.CreateObject("Panel");
    for (const char* name : {"Ok", "Off", "Hidden", "Plain"}) {
      GameObject* b = panel->AddChild(name);
      if (std::string(name) != "Plain") b->AddComponent<engine::Button>([&clicks] { ++clicks; });
    }
    w.Find("Off")->GetComponent<engine::Button>()->SetInteractable(false);
    w.Find("Hidden")->SetActive(false);
  });
  d.LoadScene("S");
  EXPECT_TRUE(d.PressButton("Ok"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(d.PressButton("Off"));
  EXPECT_FALSE(d.PressButton("Hidden"));
  EXPECT_FALSE(d.PressButton("Plain"));  // no Button
  EXPECT_FALSE(d.PressButton("Missing"));
  // Press is the strict form: it throws where PressButton returns false.
  EXPECT_THROW(d.Press("Off"), std::runtime_error);
  d.Object("Panel").SetActive(false);  // a hidden parent hides the button
  EXPECT_FALSE(d.PressButton("Ok"));
  EXPECT_EQ(clicks, 1);
  // Reading works although both the button and its panel are out of reach for a press.
  EXPECT_FALSE(d.Interactable("Off"));  // readers see hidden objects
  EXPECT_FALSE(d.IsShown("Ok"));
}

TEST(DriverTest, UnknownScenesLoadTheFallbackSceneOrNothing) {
  HeadlessDriver d;
  d.RegisterScene("MainMenu", [](World& w) { w.CreateObject("Menu"); });
  d.LoadScene("Leaderboard");
  // An unknown name still becomes the current scene name; the result is a logged line and an empty
  // world, not an exception.
  EXPECT_EQ(d.sceneName(), "Leaderboard");
  EXPECT_TRUE(d.HasLogLine("Unknown scene: Leaderboard"));
  EXPECT_TRUE(d.world().sceneRoots().empty());

  std::vector<std::string> asked;
  // The fallback receives the requested name and fills the world itself, so one function can stand
  // in for any unregistered scene.
  d.world().scenes().SetFallback([&asked](World& w, const std::string& name) {
    asked.push_back(name);
    w.CreateObject("Placeholder");
  });
  d.LoadScene("Settings");
  EXPECT_EQ(asked, std::vector<std::string>{"Settings"});
  EXPECT_TRUE(d.IsShown("Placeholder"));
  d.LoadScene("MainMenu");  // a registered scene does not ask the fallback
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(d.IsShown("Menu"));
  // The record holds each requested scene in order, whether it was registered, built by the
  // fallback or left empty.
  EXPECT_EQ(d.app().LoadedScenes(),
            (std::vector<std::string>{"Leaderboard", "Settings", "MainMenu"}));
}

TEST(DriverTest, TouchesAndKeysReachOneFrameInPhaseOrder) {
  HeadlessDriver d;
  // Writes each touch as "finger:phase@x,y" with the phase as its enum number: 0 is Began, 2
  // Stationary and 4 Canceled, while 1 and 3 are the move and the end of the swipe.
  struct Probe : engine::Component {
    std::vector<std::string> seen;
    void Update() override {
      for (const auto& t : engine::Input().touches())
        seen.push_back(std::to_string(t.fingerId) + ":" +
                       std::to_string(static_cast<int>(t.phase)) + "@" +
                       std::to_string(static_cast<int>(t.position.x)) + "," +
                       std::to_string(static_cast<int>(t.position.y)));
      if (engine::Input().GetKeyDown(engine::Key::UpArrow)) seen.push_back("up");
      if (engine::Input().GetKeyDown(engine::Key::Escape)) seen.push_back("esc");
    }
  };
  d.RegisterScene("S", [](World& w) { w.CreateObject("P")->AddComponent<Probe>(); });
  d.LoadScene("S");
  d.StepFrame();
  // One step in between puts the move halfway, at x = 10 + 200 / 2 = 110. Began, move and end are
  // all queued for the next frame.
  d.Swipe({10, 20}, {210, 20}, 1);
  d.Touch(1, TouchPhase::Began, {5, 5});
  d.Touch(2, TouchPhase::Began, {6, 6});
  d.PressKey(engine::Key::UpArrow);
  d.StepFrame();
  d.Touch(1, TouchPhase::Stationary, {5, 5});
  d.Touch(2, TouchPhase::Canceled, {6, 6});
  d.PressKey(engine::Key::Escape);
  d.StepFrame();
  d.StepFrame();  // nothing left over
  // The first six entries come from one frame and the last three from the next. Touches keep the
  // order of injection; keys follow because Update looks at them after the touches.
  EXPECT_EQ(d.ComponentOf<Probe>("P").seen,
            (std::vector<std::string>{"0:0@10,20", "0:1@110,20", "0:3@210,20", "1:0@5,5", "2:0@6,6",
                                      "up", "1:2@5,5", "2:4@6,6", "esc"}));
}

// The clock of the events: real frame lengths (not capped like Time().time),
// a platform's own reading when it gives one, and every event with its time
// or the frame's.
TEST(DriverTest, EventsCarryTheirTimesOnAClockThatIsNeverCapped) {
  HeadlessDriver d;
  struct Probe : engine::Component {
    std::vector<std::string> seen;
    void Update() override {
      const engine::InputState& in = engine::Input();
      // Seconds to whole milliseconds. Adding 0.5 rounds to the nearest, so 0.45 gives 450 even if
      // the product falls just short of it.
      const auto at = [](double t) { return std::to_string(static_cast<long>(t * 1000 + 0.5)); };
      for (const auto& t : in.touches()) seen.push_back("touch@" + at(t.time));
      if (in.GetKeyDown(engine::Key::Space)) seen.push_back("space down@" + at(in.KeyTime(engine::Key::Space)));
      if (in.GetKeyUp(engine::Key::Space)) seen.push_back("space up@" + at(in.KeyTime(engine::Key::Space)));
      // Escape is never pressed here, so its time must stay negative; otherwise the extra entry
      // breaks the final comparison.
      if (!in.GetKeyDown(engine::Key::Escape) && !in.GetKeyUp(engine::Key::Escape) &&
          in.KeyTime(engine::Key::Escape) >= 0)
        seen.push_back("a time for a key untouched");
    }
  };
  d.RegisterScene("S", [](World& w) { w.CreateObject("P")->AddComponent<Probe>(); });
  d.LoadScene("S");
  // The event clock takes the full half second, while Time().time advances by maximumDeltaTime at
  // most.
  d.StepFrame(0.5f);  // 0.5 s: beyond the cap of Time().time
  EXPECT_DOUBLE_EQ(d.Clock(), 0.5);
  EXPECT_FLOAT_EQ(d.world().time().time, d.world().time().maximumDeltaTime);
  d.Touch(0, TouchPhase::Began, {1, 1}, 0.45);  // happened before the frame
  // Without a time of its own the key gets the clock of the frame that delivers it: 0.5 + 0.25 =
  // 0.75, hence "space down@750".
  d.PressKey(engine::Key::Space);                 // when, the platform cannot tell
  d.StepFrame(0.25f);
  // The reading replaces the frame length and is not added to it: after the 0.25 s step the clock
  // shows 2.0, not 2.25. The release keeps its own 1.9.
  d.world().SetClock(2.0);  // a platform's own reading
  d.ReleaseKey(engine::Key::Space, 1.9);
  d.StepFrame(0.25f);
  EXPECT_DOUBLE_EQ(d.Clock(), 2.0);
  d.world().SetClock(1.0);  // the clock never goes back
  d.StepFrame();
  EXPECT_DOUBLE_EQ(d.Clock(), 2.0);
  EXPECT_EQ(d.ComponentOf<Probe>("P").seen,
            (std::vector<std::string>{"touch@450", "space down@750", "space up@1900"}));
}

TEST(DriverTest, TapObjectHitsTheObjectThroughTheCamera) {
  HeadlessDriver d;
  struct Picker : engine::Component {
    engine::Camera* cam = nullptr;
    std::string picked;
    void Update() override {
      // The count is checked first, so GetTouch(0) is not asked for a touch that does not exist.
      // Only the start of a touch picks; its later phases leave the result alone.
      if (engine::Input().touchCount() == 0 ||
          engine::Input().GetTouch(0).phase != TouchPhase::Began)
        return;
      if (auto hit = engine::Raycast(*cam, engine::Input().GetTouch(0).position, 100.0f))
        picked = hit->gameObject->name();
    }
  };
  // Three thin plates at x = -1, 0 and 1, each 0.9 wide with gaps of 0.1, seen from above at an
  // angle. A tap that projects to the wrong place would hit a neighbour or nothing.
  d.RegisterScene("S", [](World& w) {
    GameObject* c = w.CreateObject("Cam");
    c->SetPosition({0, 3, -9});
    c->LookAt(engine::Vec3(0));
    for (int i = 0; i < 3; ++i) {
      GameObject* s = w.CreateObject("Front " + std::to_string(i));
      s->SetPosition({static_cast<float>(i) - 1.0f, 1.0f, -1.5f});
      s->SetLocalScale({0.9f, 0.9f, 0.05f});
      s->AddComponent<engine::BoxCollider>();
    }
    w.CreateObject("Picker")->AddComponent<Picker>()->cam = c->AddComponent<engine::Camera>();
  });
  d.LoadScene("S");
  // Set after the scene is loaded, so the tap and the ray must both use the current size.
  d.SetScreenSize(1080, 1920);
  // picked keeps its value between taps, so each name differs from the one before and a tap that
  // misses is noticed.
  for (const char* name : {"Front 2", "Front 0", "Front 1"}) {
    d.TapObject(name);
    EXPECT_EQ(d.ComponentOf<Picker>("Picker").picked, name);
  }
}

class ResourcesTest : public ::testing::Test {
 protected:
  // Each test gets a folder of its own, named after the seed and the test. The seed can repeat, so
  // leftovers are removed first. The directories must exist before Write, because an ofstream does
  // not create them and fails silently.
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("engine_res_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Images" / "F'");
    Write("LanguagePackAll.xml", "<Languages><English/></Languages>");
    // The size stands in the width and height attributes, once with a px unit, and must read as
    // 120 by 80.
    Write("Images/F'/F'.svg",
          "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" "
          "height=\"80px\"></svg>");
    // No width or height here: the size must come from the last two viewBox numbers, 64 and 32.
    Write("Images/F'/04G.svg", "<svg viewBox=\"0 0 64 32\"></svg>");
    Write("Images/F'/00R.png", Png(7, 9));
    Write("Images/F'/manifest.json", "{}");
    Write("secret.txt", "outside");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // Binary mode keeps the PNG bytes from newline translation. The temporary stream closes at the
  // end of the statement, so the file is complete before a test reads it.
  void Write(const std::string& rel, const std::string& content) {
    std::ofstream(root / rel, std::ios::binary) << content;
  }
  // Only the start of a PNG: signature, IHDR chunk header, then width and height with the highest
  // byte first, so 7 becomes 0, 0, 0, 7. The five zero bytes fill the chunk's 13 (4 + 4 + 5). With
  // no pixel data it serves for reading the size, not for decoding.
  static std::string Png(int w, int h) {
    // The explicit length of 16 is needed: the literal contains zero bytes, at which the string
    // would otherwise end.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int v : {w, h})
      for (int shift : {24, 16, 8, 0}) s += static_cast<char>((v >> shift) & 0xff);
    return s + std::string(5, '\0');
  }
  std::filesystem::path root;
};

TEST_F(ResourcesTest, TextsAndTexturesByNameWithoutExtension) {
  engine::FileResources r(root.string());
  EXPECT_EQ(r.LoadText("LanguagePackAll").value(), "<Languages><English/></Languages>");
  EXPECT_FALSE(r.LoadText("Missing"));
  EXPECT_FALSE(r.LoadText("Images/F'/04G"));  // a picture is no text
  auto border = r.LoadTexture("Images/F'/F'");
  ASSERT_TRUE(border);
  EXPECT_EQ(border->name, "F'");
  EXPECT_EQ(border->path, "Images/F'/F'");
  EXPECT_EQ(border->file, "Images/F'/F'.svg");
  EXPECT_EQ(std::make_pair(border->width, border->height), std::make_pair(120, 80));
  EXPECT_EQ(r.LoadTexture("Images/F'/F'"), border);  // one object per path
  // The file exists, but json is not a picture type. For the same reason LoadAllTextures finds
  // three textures among the four files.
  EXPECT_FALSE(r.LoadTexture("Images/F'/manifest"));
  auto all = r.LoadAllTextures("Images/F'");
  ASSERT_EQ(all.size(), 3u);
  // The list is sorted by name: 00R, 04G, F'.
  EXPECT_EQ(all[0]->name, "00R");
  EXPECT_EQ(std::make_pair(all[0]->width, all[0]->height), std::make_pair(7, 9));
  EXPECT_EQ(all[1]->name, "04G");
  EXPECT_EQ(std::make_pair(all[1]->width, all[1]->height), std::make_pair(64, 32));
  // Loading the folder returns the object already loaded by path, so the two calls share their
  // textures.
  EXPECT_EQ(all[2], border);
  EXPECT_TRUE(r.LoadAllTextures("Images/Nope").empty());
}

TEST_F(ResourcesTest, PathsCannotLeaveTheAssetsFolder) {
  // The root is the subfolder, so secret.txt really exists one level above it. A path that climbed
  // out would find the file and fail the test; the second path does so by way of an existing
  // folder.
  engine::FileResources r((root / "Images").string());
  for (const char* bad : {"../secret", "F'/../../secret", "/etc/passwd", "..\\secret", "", "."}) {
    EXPECT_FALSE(r.LoadText(bad)) << bad;
    EXPECT_FALSE(r.LoadTexture(bad)) << bad;
    EXPECT_TRUE(r.LoadAllTextures(bad).empty()) << bad;
  }
}

TEST(DriverTest, InstallsItsServicesAndRestoresThePreviousOnes) {
  // A copy taken before the driver exists, to compare with once the inner block has destroyed it.
  engine::ServiceSet before = engine::Services();
  {
    HeadlessDriver d;
    EXPECT_EQ(engine::Services().log, &d.log());
    EXPECT_EQ(engine::Services().prefs, &d.prefs());
    EXPECT_NE(engine::Services().xml, nullptr);
    EXPECT_EQ(engine::Services().ads, &d.ads());
    // These calls go through the global services and are read back on the driver, which shows that
    // both reach the same objects.
    engine::LogLine("hello");
    engine::Services().prefs->SetInt("k", 3);
    engine::Services().audio->PlayClick();
    EXPECT_EQ(d.LogLines(), (std::vector<std::string>{"hello"}));
    EXPECT_EQ(d.prefs().GetInt("k"), 3);
    EXPECT_EQ(d.audio().Count("click"), 1);
    EXPECT_EQ(engine::Services().xml->Parse("<a><b/></a>").children.size(), 1u);
    // Quit is only counted by the headless app, so the test process carries on.
    engine::Quit();
    EXPECT_EQ(d.app().QuitCount(), 1);
    EXPECT_EQ(d.resources().root(), HeadlessDriver::DefaultAssetsDir());
  }
  EXPECT_EQ(engine::Services().log, before.log);
  EXPECT_EQ(engine::Services().app, before.app);
}

}  // namespace
