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
// Every face offered is checked by its centre before it is taken
// (ScanSession): another face than the one asked for is refused at once
// with a word naming both ("That is the Blue face. Show the Orange face:
// …"), a face already read the same way, glare or the dark on the face are
// named, and a picture with no cube face says so after a few seconds.
// Nothing is taken for the wrong face, also not on a tap.
//
// The camera watchdog: a camera that sends no frame for kNoPictureSeconds
// (the track stopped, the camera unplugged) says so and offers Try again
// (the camera started anew) or From photos (the scan goes on from photos,
// the faces taken kept).
//
// From photos (btn_Photos, or after a refused camera) the same faces are
// asked for; the panel lists all six with how to hold each, the one asked
// for marked and the ones read ticked. The user picks pictures (the
// PhotoPicker service), one at a time or several at once in the order
// taken, each read in the guide square. Photos picked together are taken
// in order until one is refused: its word stays until the user picks
// again, and the rest of the pick wait (the browser hands them over one a
// frame; they join the queue unread). A refused photo that shows a face
// still to come waits with them; one that can never be taken (a face
// already read, no cube face, glare, the dark, no picture at all) is
// dropped. The photos picked next are taken first, then the waiting ones
// go on; a waiting photo picked again and taken already is passed over.
//
// Cancel, Escape and the back gesture end the scan and give back the entry
// as it was. Nothing of a scan is stored until it ends: the model shows it
// as a preview (capture/capture_model.h) and the entry waits untouched.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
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
  // Photos: the six faces, how to hold each; the role of each row gets
  // "asked" for the face asked for and "done" once it is read.
  std::array<engine::Text*, ScanSession::kFaces> PhotoFaces{};
  // Shown when the camera sends no picture: its word, Try again, From photos.
  engine::GameObject* CameraLost = nullptr;
  engine::Text* CameraLostText = nullptr;
  engine::Text* TryAgainLabel = nullptr;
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
  void RetryCamera();     // btn_CameraRetry: the camera started anew
  void UsePhotos();       // btn_CameraPhotos: on from photos, the faces taken kept

  // A camera sending no frame for this long has stopped.
  static constexpr double kNoPictureSeconds = 2.0;
  // No cube face in the guide for this long: "No cube face found".
  static constexpr double kNoCubeFaceSeconds = 3.0;

  bool Scanning() const { return mode_ != Mode::kOff; }
  bool UsingCamera() const { return mode_ == Mode::kCamera; }
  const ScanSession& session() const { return session_; }
  // Photos picked that wait for their turn.
  int PhotosWaiting() const { return static_cast<int>(waiting_.size()); }
  bool CameraLostShown() const { return cameraLost_; }

  // Camera frames read in this scan, and their mean reading time (ms).
  int FramesRead() const { return framesRead_; }
  double MeanReadMs() const { return framesRead_ ? readSeconds_ * 1000.0 / framesRead_ : 0.0; }

 private:
  enum class Mode { kOff, kCamera, kPhotos };

  void Begin(Mode mode);
  void End();
  void ShowAsked();
  void SetStatus(std::string_view key, const std::string& name = "");
  // The text of `key` with its names filled in: the photo's file name, the
  // colour of the face seen, the face asked for and how to hold it.
  std::string Word(std::string_view key, const std::string& name = "") const;
  void Handle(ScanSession::Outcome outcome, const std::string& photoName = "");
  void Finish();
  void SwitchToPhotos(bool refused);
  void ReadPickedPhotos();
  void TakeWaitingPhotos();
  void ShowCameraLost(bool lost);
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
  // The camera: when its last new frame came (engine time), whether it ran
  // in this scan, and whether the word that it stopped shows.
  double lastFrameAt_ = 0;
  bool cameraRan_ = false;
  bool cameraLost_ = false;
  // Photos picked that wait for their turn, oldest first, and the photos
  // taken (name and pixels) so that one picked again is passed over.
  std::deque<engine::PickedPhoto> waiting_;
  std::vector<std::pair<std::string, uint64_t>> takenPhotos_;
  // Photos of the latest pick still at the front of waiting_, and whether
  // one of it was refused (the rest of it wait, unread, for the user).
  size_t newPicks_ = 0;
  bool stopped_ = false;
};
