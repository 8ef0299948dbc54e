// HeadlessDriver: runs the engine without a screen, for tests and tools.
//
// It owns a World and installs, for its lifetime, services that tests can
// read back: MemoryLog (captured lines), MemoryPrefs, FileResources on the
// built assets folder, PugiXml, FakeAdsSdk, RecordingAudio, RecordingApp,
// FakeCameraFeed, FakePhotoPicker, RecordingLinks and RecordingDownloads. It has no short
// solver: a test that needs one installs its own (the app's runs in process
// as shortsolve::InProcessShortSolutions).
// The previous services come back when it is destroyed.
//
//   engine::HeadlessDriver d;
//   d.LoadScene("MainMenu");          // builds it now (Awake runs)
//   d.StepFrames(2);                  // Start, Update, ...
//   ASSERT_TRUE(d.PressButton("btn_Capture"));
//   d.StepFrame();                    // the scene load happens at frame end
//   EXPECT_EQ(d.world().sceneName(), "GetCubeV2");
//
// Touches and keys given between frames belong to the next frame and are
// cleared after it. Readers (TextOf, MaterialOf, ...) look at inactive
// objects too and throw std::runtime_error when the object or the component
// is missing; PressButton and FindShown only see shown objects, as a user.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/fake_devices.h"
#include "platform/headless/file_resources.h"
#include "platform/headless/recording_services.h"
#include "platform/memory_services.h"
#include "platform/native/fake_ads_sdk.h"
#include "platform/native/pugi_xml.h"

namespace engine {

class HeadlessDriver {
 public:
  struct Options {
    std::string assetsDir;  // empty: the built assets folder
    int width = 390;
    int height = 844;
    float frameSeconds = 1.0f / 60.0f;  // default frame length
  };

  HeadlessDriver();
  explicit HeadlessDriver(Options options);
  ~HeadlessDriver();
  HeadlessDriver(const HeadlessDriver&) = delete;
  HeadlessDriver& operator=(const HeadlessDriver&) = delete;

  // The built assets folder this binary was configured with.
  static std::string DefaultAssetsDir();

  World& world() { return *world_; }

  // ---- Services ----
  MemoryLog& log() { return log_; }
  MemoryPrefs& prefs() { return prefs_; }
  FileResources& resources() { return *resources_; }
  PugiXml& xml() { return xml_; }
  FakeAdsSdk& ads() { return ads_; }
  RecordingAudio& audio() { return audio_; }
  RecordingApp& app() { return app_; }
  FakeCameraFeed& camera() { return camera_; }
  FakePhotoPicker& photos() { return photos_; }
  RecordingLinks& links() { return links_; }
  RecordingDownloads& downloads() { return downloads_; }
  const std::vector<std::string>& LogLines() const { return log_.Lines(); }
  bool HasLogLine(std::string_view line) const;
  int CountLogLine(std::string_view line) const;

  // ---- Scenes ----
  void RegisterScene(const std::string& name, SceneBuilder builder);
  // Builds the scene at once (unloading the previous one).
  void LoadScene(const std::string& name);
  const std::string& sceneName() const { return world_->sceneName(); }

  // ---- Frames ----
  void StepFrame();
  void StepFrame(float seconds);
  void StepFrames(int count);
  void StepFrames(int count, float seconds);
  // Frames of the default length (the last one shorter) until `seconds` pass.
  void StepSeconds(float seconds);
  void SetFrameSeconds(float seconds) { options_.frameSeconds = seconds; }
  void SetScreenSize(int width, int height) { world_->SetScreenSize(width, height); }

  // ---- Input (for the next frame) ----
  // `time`: when the event happened (TimeState::realtime's clock); below 0,
  // at the start of the next frame.
  void Touch(int fingerId, TouchPhase phase, Vec2 position, double time = -1.0);
  void PressKey(Key key, double time = -1.0) { world_->input().PressKey(key, time); }
  // A key going down with modifiers held (Shift+R, Ctrl+Z).
  void PressKey(Key key, KeyModifiers modifiers, double time = -1.0) {
    world_->input().PressKey(key, modifiers, time);
  }
  void ReleaseKey(Key key, double time = -1.0) { world_->input().ReleaseKey(key, time); }
  // The clock of the last frame (TimeState::realtime); each frame adds its
  // whole length.
  double Clock() const { return world_->time().realtime; }
  // A touch that begins in one frame and ends in the next, at one point.
  void Tap(Vec2 position, int fingerId = 0);
  // Began at `from`, Moved over `moveFrames` frames, Ended at `to`; each
  // phase in a frame of its own (moveFrames + 2 frames in all).
  void Swipe(Vec2 from, Vec2 to, int moveFrames = 3, int fingerId = 0);
  // Where a 3D object's position appears on screen through the main camera.
  Vec2 ScreenPointOf(const std::string& name);
  // Taps the screen point of an object (see ScreenPointOf).
  void TapObject(const std::string& name);

  // ---- UI as the user sees it ----
  // Shown object by exact name (Find), or null.
  GameObject* FindShown(const std::string& name) const { return world_->Find(name); }
  // Presses the Button of a shown object. False, and nothing runs, when the
  // object is hidden or missing, has no Button, or the button is not
  // interactable.
  [[nodiscard]] bool PressButton(const std::string& name);
  // As PressButton, but throws std::runtime_error when refused.
  void Press(const std::string& name);
  // Moves the Slider of a shown object as a user would (Slider::SlideTo).
  // False, and nothing runs, when it is hidden, missing or not interactable.
  [[nodiscard]] bool Slide(const std::string& name, float value);
  // The system's reduced-motion setting (World::SetReducedMotion).
  void SetReducedMotion(bool on) { world_->SetReducedMotion(on); }
  // Types `text` into the InputField of a shown object, replacing what it
  // held (InputField::Type), and presses Enter there when `submit`. Throws
  // std::runtime_error when the field is hidden, missing or refuses.
  void TypeInto(const std::string& name, const std::string& text, bool submit = false);

  // ---- State readers (inactive objects too) ----
  GameObject& Object(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Active in the hierarchy ("is shown"); false when missing.
  bool IsShown(const std::string& name) const;
  bool ActiveSelf(const std::string& name) const { return Object(name).activeSelf(); }
  // The Text of the object, else of its first descendant with one.
  std::string TextOf(const std::string& name) const;
  bool Interactable(const std::string& name) const;
  SpritePtr SpriteOf(const std::string& name) const;
  const Material& MaterialOf(const std::string& name) const;
  float SliderValue(const std::string& name) const;
  template <class T>
  T& ComponentOf(const std::string& name) const {
    T* c = Object(name).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + name);
    return *c;
  }

 private:
  void Install();

  Options options_;
  ServiceSet saved_;
  MemoryLog log_;
  MemoryPrefs prefs_;
  std::unique_ptr<FileResources> resources_;
  PugiXml xml_;
  FakeAdsSdk ads_;
  RecordingAudio audio_;
  RecordingApp app_;
  FakeCameraFeed camera_;
  FakePhotoPicker photos_;
  RecordingLinks links_;
  RecordingDownloads downloads_;
  std::map<int, Vec2> fingers_;   // last position per finger
  std::unique_ptr<World> world_;  // last: goes first, while services are up
};

}  // namespace engine
