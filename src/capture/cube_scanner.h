// CubeScanner: the capture screen's scan, from the camera or from photos.
//
// Scan (btn_Scan) starts the rear camera (the CameraFeed service); its
// picture fills the scan view with the reader's 3x3 guide over it (drawn by
// the platform in the object with the role "camera-view"). The screen asks
// for each face in turn (ScanSession), naming its centre colour and how to
// turn the cube, and turns the model on screen to show that face. A face is
// taken when held still for half a second, or on a tap on the picture; its
// nine colours appear on the model at once. After six faces the capture
// view comes back with all 54 colours entered (one change Undo takes back),
// the least sure stickers outlined for a check. Without a camera, or
// without permission, the screen says so and offers photos instead.
//
// From photos (btn_Photos, or after a refused camera) the same faces are
// asked for; the user picks pictures (the PhotoPicker service), one at a
// time or several at once in the order taken, each read in the guide
// square. A picture with no face in it, or with a face already read, stops
// there with a word on it.
//
// Cancel, Escape and the back gesture end the scan and give back the entry
// as it was. Nothing of a scan is stored until it ends: the model shows it
// as a preview (capture/capture_model.h) and the entry waits untouched.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "capture/capture_model.h"
#include "capture/scan_session.h"
#include "platform/engine.h"

class CubeScanner : public engine::Component {
 public:
  // Set by the scene.
  CaptureModel* model = nullptr;  // the capture screen's
  engine::Prefab Click;           // feedback
  engine::Prefab BadClick;
  // Looks up a language text; empty texts without it.
  std::function<std::string(std::string_view key)> text;
  // True while something else is open over the cube: a scan does not start.
  std::function<bool()> busy;
  engine::GameObject* View = nullptr;        // the scan view: shown while scanning
  engine::GameObject* Buttons = nullptr;     // its buttons, below the model
  engine::GameObject* CameraView = nullptr;  // the camera's picture (a tap takes the face)
  engine::GameObject* PhotoPanel = nullptr;  // photos: the hint and the pick button
  engine::Text* Prompt = nullptr;            // which face, how to turn the cube
  engine::Text* Status = nullptr;            // hold still, turn the cube, ...
  engine::Slider* Progress = nullptr;        // how long the face has been held still
  engine::Button* PreviousButton = nullptr;  // off while no face is taken
  // The capture screen's own controls, hidden while scanning.
  std::vector<engine::GameObject*> captureControls;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- Bound to the controls ----
  void ScanWithCamera();  // btn_Scan
  void ScanPhotos();      // btn_Photos
  void PickPhotos();      // btn_PickPhotos
  void TakeNow();         // a tap on the camera's picture
  void Previous();        // btn_ScanPrevious: the face before again
  void Cancel();          // btn_ScanCancel, Escape, back

  bool Scanning() const { return mode_ != Mode::kOff; }
  bool UsingCamera() const { return mode_ == Mode::kCamera; }
  const ScanSession& session() const { return session_; }

  // Camera frames read in this scan, and their mean reading time (ms).
  int FramesRead() const { return framesRead_; }
  double MeanReadMs() const { return framesRead_ ? readSeconds_ * 1000.0 / framesRead_ : 0.0; }

 private:
  enum class Mode { kOff, kCamera, kPhotos };

  void Begin(Mode mode);
  void End();
  void ShowAsked();
  void SetStatus(std::string_view key, const std::string& name = "");
  void Handle(ScanSession::Outcome outcome, const std::string& photoName = "");
  void Finish();
  void SwitchToPhotos(bool refused);
  void ReadPickedPhotos();
  void Layout();

  std::string TextOf(std::string_view key) const { return text ? text(key) : std::string(); }
  void SpawnClick() const;
  void SpawnBadClick() const;

  Mode mode_ = Mode::kOff;
  ScanSession session_;
  uint64_t lastFrame_ = 0;
  engine::CameraStatus cameraWas_ = engine::CameraStatus::kOff;
  int framesRead_ = 0;
  double readSeconds_ = 0;
  double startedAt_ = 0;
  std::string statusKey_;
  // A word on the reading (two faces alike, a centre not read) stays until
  // the face it asks for is taken.
  bool statusHeld_ = false;
};
