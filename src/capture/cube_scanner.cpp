#include "capture/cube_scanner.h"

#include <array>
#include <chrono>
#include <cstdio>

#include "app/capture_orientation.h"
#include "app/lang.h"
#include "app/text_keys.h"

namespace {

// How the model is held to show each face asked for, as the reader takes
// it (the facelet grid's view): the sides with Top up, Top with Back at the
// top of the view, Bottom with Front at the top.
constexpr std::array<capture_orientation::Orientation, ScanSession::kFaces> kPoses = {{
    {TOP, FRONT},
    {TOP, RIGHT},
    {TOP, BACK},
    {TOP, LEFT},
    {BACK, TOP},
    {FRONT, BOTTOM},
}};

constexpr int kMostPhotos = ScanSession::kFaces;

scan::FrameView ViewOf(const engine::CameraFrame& frame) {
  return {frame.rgba, frame.width, frame.height, frame.stride};
}

}  // namespace

void CubeScanner::Start() {
  Layout();
}

void CubeScanner::SpawnClick() const {
  if (Click) engine::Spawn(Click);
}

void CubeScanner::SpawnBadClick() const {
  if (BadClick) engine::Spawn(BadClick);
}

void CubeScanner::OnDestroy() {
  if (mode_ == Mode::kCamera)
    if (engine::CameraFeed* camera = engine::Services().camera) camera->Stop();
}

// ---------------------------------------------------------------- controls

void CubeScanner::ScanWithCamera() {
  if (!model) return;
  SpawnClick();
  if (busy && busy()) return;
  engine::CameraFeed* camera = engine::Services().camera;
  Begin(camera ? Mode::kCamera : Mode::kPhotos);
  if (camera) {
    camera->Start(scan::kGuideFraction);
    cameraWas_ = engine::CameraStatus::kOff;
  } else {
    SwitchToPhotos(true);
  }
}

void CubeScanner::ScanPhotos() {
  if (!model) return;
  SpawnClick();
  if (busy && busy()) return;
  Begin(Mode::kPhotos);
}

void CubeScanner::PickPhotos() {
  if (!model || mode_ != Mode::kPhotos) return;
  SpawnClick();
  if (engine::PhotoPicker* photos = engine::Services().photos)
    photos->Pick(kMostPhotos - session_.TakenCount());
}

void CubeScanner::TakeNow() {
  if (!model || mode_ != Mode::kCamera) return;
  const ScanSession::Outcome outcome = session_.TakeNow();
  if (outcome == ScanSession::Outcome::kNoFace) SpawnBadClick();
  Handle(outcome);
}

void CubeScanner::Previous() {
  if (!model || !Scanning()) return;
  SpawnClick();
  if (!session_.Back()) return;
  statusHeld_ = false;
  model->PreviewColours(session_.Shown());
  ShowAsked();
  SetStatus("");
}

void CubeScanner::Cancel() {
  if (!model || !Scanning()) return;
  SpawnClick();
  End();
}

// ---------------------------------------------------------------- frames

void CubeScanner::Update() {
  if (!Scanning() || !model) return;
  if (engine::Input().GetKeyDown(engine::Key::Escape)) {
    Cancel();
    return;
  }
  if (mode_ == Mode::kCamera) {
    engine::CameraFeed* camera = engine::Services().camera;
    if (!camera) return;
    const engine::CameraStatus status = camera->Status();
    if (status != cameraWas_) {
      cameraWas_ = status;
      if (status == engine::CameraStatus::kStarting) SetStatus(text_keys::kScanStarting);
      if (status == engine::CameraStatus::kRunning) SetStatus(text_keys::kScanNoFace);
      if (status == engine::CameraStatus::kRefused ||
          status == engine::CameraStatus::kUnavailable) {
        engine::LogLine(status == engine::CameraStatus::kRefused ? "Camera refused" : "No camera");
        SwitchToPhotos(true);
        return;
      }
    }
    if (status != engine::CameraStatus::kRunning) return;
    const engine::CameraFrame frame = camera->Latest();
    if (frame.number == 0 || frame.number == lastFrame_ || !frame.rgba) return;
    lastFrame_ = frame.number;
    const auto t0 = std::chrono::steady_clock::now();
    const ScanSession::Outcome outcome = session_.Frame(ViewOf(frame), frame.seconds);
    readSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++framesRead_;
    if (Progress) Progress->SetValue(static_cast<float>(session_.Progress()));
    Handle(outcome);
  } else {
    engine::PhotoPicker* photos = engine::Services().photos;
    if (!photos) return;
    if (photos->Pending() > 0) SetStatus(text_keys::kReadingPhotos);
    ReadPickedPhotos();
  }
}

void CubeScanner::ReadPickedPhotos() {
  engine::PhotoPicker* photos = engine::Services().photos;
  if (!photos) return;
  std::vector<engine::PickedPhoto> picked = photos->TakePicked();
  if (picked.empty()) return;
  if (photos->Pending() == 0 && statusKey_ == text_keys::kReadingPhotos) SetStatus("");
  for (const engine::PickedPhoto& photo : picked) {
    if (mode_ != Mode::kPhotos) return;  // finished
    const scan::FrameView view{photo.rgba.data(), photo.width, photo.height, photo.width * 4};
    const ScanSession::Outcome outcome =
        photo.rgba.empty() || photo.rgba.size() < static_cast<size_t>(photo.width) *
                                                      static_cast<size_t>(photo.height) * 4
            ? ScanSession::Outcome::kNoFace
            : session_.Photo(view);
    Handle(outcome, photo.name);
    // A photo that is not the face asked for stops the ones after it: they
    // would be taken for the wrong faces.
    if (outcome == ScanSession::Outcome::kNoFace || outcome == ScanSession::Outcome::kSameFace) {
      SpawnBadClick();
      return;
    }
  }
}

void CubeScanner::Handle(ScanSession::Outcome outcome, const std::string& photoName) {
  const bool camera = mode_ == Mode::kCamera;
  if (statusHeld_ && camera && outcome != ScanSession::Outcome::kTaken &&
      outcome != ScanSession::Outcome::kFinished)
    return;
  statusHeld_ = false;
  switch (outcome) {
    case ScanSession::Outcome::kNoFace:
      SetStatus(camera ? text_keys::kScanNoFace : text_keys::kPhotoNoFace, photoName);
      break;
    case ScanSession::Outcome::kSteadying:
      SetStatus(text_keys::kScanHoldStill);
      break;
    case ScanSession::Outcome::kSameFace:
      SetStatus(camera ? text_keys::kScanSameFace : text_keys::kPhotoSameFace, photoName);
      break;
    case ScanSession::Outcome::kTaken:
      SpawnClick();
      model->PreviewColours(session_.Shown());
      ShowAsked();
      SetStatus(camera ? text_keys::kScanNoFace : std::string_view());
      break;
    case ScanSession::Outcome::kFinished:
      SpawnClick();
      model->PreviewColours(session_.Shown());
      Finish();
      break;
  }
}

// ---------------------------------------------------------------- scan

void CubeScanner::Begin(Mode mode) {
  session_.Restart();
  mode_ = mode;
  lastFrame_ = 0;
  framesRead_ = 0;
  readSeconds_ = 0;
  startedAt_ = engine::Time().time;
  statusKey_.clear();
  statusHeld_ = false;
  Layout();
  SetStatus("");
  if (Progress) Progress->SetValue(0.0f);
  model->PreviewColours(session_.Shown());
  ShowAsked();
}

void CubeScanner::End() {
  if (mode_ == Mode::kCamera)
    if (engine::CameraFeed* camera = engine::Services().camera) camera->Stop();
  mode_ = Mode::kOff;
  if (model) model->EndPreview();
  Layout();
}

void CubeScanner::SwitchToPhotos(bool refused) {
  if (mode_ == Mode::kCamera)
    if (engine::CameraFeed* camera = engine::Services().camera) camera->Stop();
  mode_ = Mode::kPhotos;
  Layout();
  SetStatus(refused ? text_keys::kCameraRefused : std::string_view());
}

void CubeScanner::ShowAsked() {
  const int face = session_.Asked();
  if (face >= ScanSession::kFaces) return;
  if (Prompt) Prompt->SetText(TextOf(text_keys::ScanFaceKey(face)));
  model->PreviewPose(kPoses[static_cast<size_t>(face)]);
  if (PreviousButton) PreviousButton->SetInteractable(session_.TakenCount() > 0);
  if (Progress) Progress->SetValue(0.0f);
}

void CubeScanner::SetStatus(std::string_view key, const std::string& name) {
  statusKey_ = std::string(key);
  if (!Status) return;
  if (key.empty()) {
    Status->SetText("");
    return;
  }
  Status->SetText(Lang::ReplaceAll(TextOf(key), "{name}", engine::LiteralText(name)));
}

void CubeScanner::Finish() {
  const scan::CubeReading reading = session_.Read();
  const auto colourWord = [this](int face) {
    const int32_t colour = kSolvedFaceColours[static_cast<size_t>(face < 0 ? 0 : face % 6)];
    return TextOf(text_keys::kColourKeys[static_cast<size_t>(colour)]);
  };
  if (reading.refusal == scan::CubeRefusal::kUnreadableCentre ||
      reading.refusal == scan::CubeRefusal::kSameCentres) {
    // One face to show again: the one named (the later of two alike).
    const bool alike = reading.refusal == scan::CubeRefusal::kSameCentres;
    const int face = alike && reading.faces[1] >= 0 ? reading.faces[1] : reading.faces[0];
    if (face < 0)
      session_.Restart();
    else
      session_.Retake(face);
    std::string msg =
        TextOf(alike ? text_keys::kScanSameCentres : text_keys::kScanUnreadableCentre);
    msg = Lang::ReplaceAll(std::move(msg), "{colour}", colourWord(reading.faces[0]));
    msg = Lang::ReplaceAll(std::move(msg), "{colour2}", colourWord(reading.faces[1]));
    engine::LogLine(alike ? "Scan: two faces alike" : "Scan: a centre not read");
    SpawnBadClick();
    model->PreviewColours(session_.Shown());
    ShowAsked();
    statusKey_.clear();
    if (Status) Status->SetText(msg);
    statusHeld_ = true;
    return;
  }
  char line[160];
  std::snprintf(line, sizeof line, "Scan read: %d faces in %.1f s, %d frames at %.2f ms each",
                ScanSession::kFaces, engine::Time().time - startedAt_, framesRead_, MeanReadMs());
  engine::LogLine(mode_ == Mode::kCamera ? line : "Scan read from photos");
  const std::string_view notice = reading.status == scan::CubeStatus::kRefused
                                      ? text_keys::kScanImpossible
                                  : reading.LeastSureCount() > 0 ? text_keys::kScanCheck
                                                                 : text_keys::kScanRead;
  End();
  model->EnterColours(reading.colours, reading.leastSure, TextOf(notice));
}

void CubeScanner::Layout() {
  const bool scanning = Scanning();
  if (View) View->SetActive(scanning);
  if (Buttons) Buttons->SetActive(scanning);
  if (CameraView) CameraView->SetActive(mode_ == Mode::kCamera);
  if (PhotoPanel) PhotoPanel->SetActive(mode_ == Mode::kPhotos);
  for (engine::GameObject* control : captureControls)
    if (control) control->SetActive(!scanning);
}
