/*
 * Runs a World by hand on in-memory and recording services. Touches go into the world's input
 * state, a step lets the world act on them and then clears them, and the readers look objects up
 * by name afterwards. Tap and Swipe are built from Touch and StepFrame, so they advance the world
 * themselves. The service set is shared outside the driver and each driver restores the copy it
 * took, so nested drivers must be destroyed in reverse order of creation.
 */
#include "platform/headless/headless_driver.h"

#include <algorithm>

namespace engine {

#ifndef CUBE_ASSETS_DIR
#define CUBE_ASSETS_DIR "assets"
#endif

int RecordingAudio::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

std::string HeadlessDriver::DefaultAssetsDir() {
  return CUBE_ASSETS_DIR;
}

HeadlessDriver::HeadlessDriver() : HeadlessDriver(Options{}) {}

HeadlessDriver::HeadlessDriver(Options options) : options_(std::move(options)) {
  if (options_.assetsDir.empty()) options_.assetsDir = DefaultAssetsDir();
  resources_ = std::make_unique<FileResources>(options_.assetsDir);
  // Copied before Install overwrites the set; the destructor puts this copy back.
  saved_ = Services();
  Install();
  world_ = std::make_unique<World>();
  world_->SetScreenSize(options_.width, options_.height);
}

HeadlessDriver::~HeadlessDriver() {
  // Reset by hand because members are destroyed only after this body, when the previous services
  // would already be back.
  world_.reset();
  Services() = saved_;
}

void HeadlessDriver::Install() {
  ServiceSet& s = Services();
  s.log = &log_;
  s.prefs = &prefs_;
  s.resources = resources_.get();
  s.xml = &xml_;
  s.ads = &ads_;
  s.audio = &audio_;
  s.app = &app_;
  s.camera = &camera_;
  s.photos = &photos_;
  s.links = &links_;
  s.downloads = &downloads_;
  // Cleared rather than left alone, so a solver installed earlier does not stay in use during this
  // driver's lifetime.
  s.shortSolutions = nullptr;
}

bool HeadlessDriver::HasLogLine(std::string_view line) const {
  return CountLogLine(line) > 0;
}

int HeadlessDriver::CountLogLine(std::string_view line) const {
  return static_cast<int>(std::count_if(log_.Lines().begin(), log_.Lines().end(),
                                        [&](const auto& l) { return l == line; }));
}

void HeadlessDriver::RegisterScene(const std::string& name, SceneBuilder builder) {
  world_->RegisterScene(name, std::move(builder));
}

void HeadlessDriver::LoadScene(const std::string& name) {
  world_->LoadSceneNow(name);
}

void HeadlessDriver::StepFrame() {
  StepFrame(options_.frameSeconds);
}

void HeadlessDriver::StepFrame(float seconds) {
  world_->Step(seconds);
  // Without this, a key or touch given once would be seen again in the next frame.
  world_->input().Clear();
}

void HeadlessDriver::StepFrames(int count) {
  StepFrames(count, options_.frameSeconds);
}

void HeadlessDriver::StepFrames(int count, float seconds) {
  for (int i = 0; i < count; ++i) StepFrame(seconds);
}

void HeadlessDriver::StepSeconds(float seconds) {
  // A frame length of zero or less would never use up the remaining seconds and the loop would not
  // end, so 1/60 replaces it.
  const float frame = options_.frameSeconds > 0.0f ? options_.frameSeconds : 1.0f / 60.0f;
  // Repeated subtraction can leave a rounding remainder, which this threshold keeps from becoming
  // an extra tiny frame. With frames of 0.25, 0.6 seconds run as 0.25, 0.25 and about 0.1.
  while (seconds > 1e-6f) {
    const float f = std::min(frame, seconds);
    StepFrame(f);
    seconds -= f;
  }
}

void HeadlessDriver::Touch(int fingerId, TouchPhase phase, Vec2 position, double time) {
  // Qualified because the member function Touch hides the type's name here.
  engine::Touch t;
  t.fingerId = fingerId;
  t.phase = phase;
  t.position = position;
  t.time = time;
  auto it = fingers_.find(fingerId);
  // Reads the stored position before it is replaced below: a move from (10, 20) to (13, 24) gives
  // (3, 4). A finger not yet known, or one that begins again, has no movement.
  t.deltaPosition =
      (it == fingers_.end() || phase == TouchPhase::Began) ? Vec2(0.0f) : position - it->second;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
    fingers_.erase(fingerId);
  } else {
    fingers_[fingerId] = position;
  }
  world_->input().AddTouch(t);
}

void HeadlessDriver::Tap(Vec2 position, int fingerId) {
  Touch(fingerId, TouchPhase::Began, position);
  StepFrame();
  Touch(fingerId, TouchPhase::Ended, position);
  StepFrame();
}

void HeadlessDriver::Swipe(Vec2 from, Vec2 to, int moveFrames, int fingerId) {
  Touch(fingerId, TouchPhase::Began, from);
  StepFrame();
  for (int i = 1; i <= moveFrames; ++i) {
    // Dividing by moveFrames + 1 stops the last move short of the target. With 3 moves they land
    // at 1/4, 1/2 and 3/4, and Ended carries the final quarter; with 0 moves it carries the whole
    // distance.
    const float t = static_cast<float>(i) / static_cast<float>(moveFrames + 1);
    Touch(fingerId, TouchPhase::Moved, from + (to - from) * t);
    StepFrame();
  }
  Touch(fingerId, TouchPhase::Ended, to);
  StepFrame();
}

Vec2 HeadlessDriver::ScreenPointOf(const std::string& name) {
  Camera* cam = MainCamera(*world_);
  if (!cam) throw std::runtime_error("no camera to project " + name);
  const Vec3 p = cam->WorldToScreenPoint(Object(name).position());
  return {p.x, p.y};
}

void HeadlessDriver::TapObject(const std::string& name) {
  Tap(ScreenPointOf(name));
}

bool HeadlessDriver::PressButton(const std::string& name) {
  GameObject* o = world_->Find(name);
  if (!o) return false;
  Button* b = o->GetComponent<Button>();
  if (!b) return false;
  return b->Press();
}

bool HeadlessDriver::Slide(const std::string& name, float value) {
  GameObject* o = world_->Find(name);
  Slider* s = o ? o->GetComponent<Slider>() : nullptr;
  return s && s->SlideTo(value);
}

void HeadlessDriver::Press(const std::string& name) {
  if (!PressButton(name)) throw std::runtime_error("button refused or missing: " + name);
}

void HeadlessDriver::TypeInto(const std::string& name, const std::string& text, bool submit) {
  GameObject* o = world_->Find(name);
  InputField* field = o ? o->GetComponent<InputField>() : nullptr;
  // The checks run in order, so when only Submit refuses, the text has already been typed.
  if (!field || !field->Type(text) || (submit && !field->Submit()))
    throw std::runtime_error("text field refused or missing: " + name);
}

GameObject& HeadlessDriver::Object(const std::string& name) const {
  // The lookup includes inactive objects, and ComponentOf and TextOf rely on it to read hidden
  // ones.
  GameObject* o = world_->FindIncludingInactive(name);
  if (!o) throw std::runtime_error("no object named " + name);
  return *o;
}

bool HeadlessDriver::Exists(const std::string& name) const {
  return world_->FindIncludingInactive(name) != nullptr;
}

bool HeadlessDriver::IsShown(const std::string& name) const {
  GameObject* o = world_->FindIncludingInactive(name);
  return o && o->activeInHierarchy();
}

std::string HeadlessDriver::TextOf(const std::string& name) const {
  const Text* t = Object(name).GetComponentInChildren<Text>(true);
  if (!t) throw std::runtime_error("no text on " + name);
  return t->text();
}

bool HeadlessDriver::Interactable(const std::string& name) const {
  return ComponentOf<Button>(name).interactable();
}

SpritePtr HeadlessDriver::SpriteOf(const std::string& name) const {
  return ComponentOf<Image>(name).sprite();
}

const Material& HeadlessDriver::MaterialOf(const std::string& name) const {
  return ComponentOf<MeshRenderer>(name).material();
}

float HeadlessDriver::SliderValue(const std::string& name) const {
  return ComponentOf<Slider>(name).value();
}

}  // namespace engine
