/*
 * Reads a cube's faces from camera frames or picked photos, one asked-for face after the other,
 * and hands the finished colours to the capture model. Begin resets the state and opens a scan;
 * Update then feeds new frames or queued photos to the session, and Handle turns the outcomes into
 * words, sounds and the next prompt. Once the last face is in, Finish either asks for a face again
 * or ends the scan and enters the colours; until then the model only shows a preview. A change
 * from camera to photos keeps the session, so faces already taken stay taken. Layout derives what
 * is visible from mode_ and cameraLost_, so both must be set before it runs.
 */
#include "capture/cube_scanner.h"

#include <array>
#include <algorithm>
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

// A photo with no picture in it: the file could not be read as one.
bool Broken(const engine::PickedPhoto& photo) {
  // The sizes are checked first, so the casts below see positive numbers, and the product is
  // formed in size_t rather than int. A 2 by 2 picture needs 16 bytes; a longer buffer passes too.
  return photo.width <= 0 || photo.height <= 0 || photo.rgba.empty() ||
         photo.rgba.size() < static_cast<size_t>(photo.width) * static_cast<size_t>(photo.height) * 4;
}

// What tells a photo picked again from the one taken: its name and pixels
// (FNV-1a over a sample of them).
std::pair<std::string, uint64_t> Signature(const engine::PickedPhoto& photo) {
  uint64_t h = 1469598103934665603ull;
  // Samples about 4096 bytes however large the picture: 48,000,000 bytes give a step of 11718. A
  // picture under 4096 bytes would give step 0 and an endless loop, hence the lower bound of 1.
  const size_t step = std::max<size_t>(1, photo.rgba.size() / 4096);
  for (size_t i = 0; i < photo.rgba.size(); i += step) h = (h ^ photo.rgba[i]) * 1099511628211ull;
  // Width goes in the upper 32 bits and height in the lower, so equal bytes shaped 2 by 8 and 4 by
  // 4 still differ.
  h ^= static_cast<uint64_t>(photo.width) << 32 | static_cast<uint32_t>(photo.height);
  return {photo.name, h};
}

}  // namespace

void CubeScanner::Start() {
  for (int face = 0; face < ScanSession::kFaces; ++face)
    if (PhotoFaces[face]) PhotoFaces[face]->SetText(TextOf(text_keys::ScanHoldKey(face)));
  if (CameraLostText) CameraLostText->SetText(TextOf(text_keys::kCameraNoPicture));
  if (TryAgainLabel) TryAgainLabel->SetText(TextOf(text_keys::kCameraTryAgain));
  Layout();
}

void CubeScanner::SpawnClick() const {
  if (Click) engine::Spawn(Click);
}

void CubeScanner::SpawnBadClick() const {
  if (BadClick) engine::Spawn(BadClick);
}

void CubeScanner::OnDestroy() {
  // Leaving the screen in the middle of a scan must release the camera. End is not called here, as
  // it would also reach the model and the widgets.
  if (mode_ == Mode::kCamera)
    if (engine::CameraFeed* camera = engine::Services().camera) camera->Stop();
}

// ---------------------------------------------------------------- controls

void CubeScanner::ScanWithCamera() {
  if (!model) return;
  SpawnClick();
  if (busy && busy()) return;
  engine::CameraFeed* camera = engine::Services().camera;
  // Without a camera the scan opens in photo mode at once. SwitchToPhotos then adds the word about
  // the camera, which has to come after Begin because Begin empties the status.
  Begin(camera ? Mode::kCamera : Mode::kPhotos);
  if (camera) {
    camera->Start(scan::kGuideFraction);
    // Set back to off so that Update sees the camera's first real status as a change and reports
    // it.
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
  // The user acts: the photos of this pick come first, and are taken.
  newPicks_ = 0;
  stopped_ = false;
  // Asks for no more photos than there are faces left: with two of six taken, for four. Photos
  // still waiting from before are tried again once new ones arrive, not here.
  if (engine::PhotoPicker* photos = engine::Services().photos)
    photos->Pick(kMostPhotos - session_.TakenCount());
}

void CubeScanner::TakeNow() {
  if (!model || mode_ != Mode::kCamera) return;
  const ScanSession::Outcome outcome = session_.TakeNow();
  // Handle plays the click for a face taken, so only the other outcomes sound here and a press
  // gives one sound.
  if (outcome != ScanSession::Outcome::kTaken && outcome != ScanSession::Outcome::kFinished)
    SpawnBadClick();
  Handle(outcome);
}

void CubeScanner::Previous() {
  if (!model || !Scanning()) return;
  SpawnClick();
  if (!session_.Back()) return;
  // A word held by Finish would keep muting the camera's outcomes in Handle; stepping back makes
  // it out of date.
  statusHeld_ = false;
  model->PreviewColours(session_.Shown());
  ShowAsked();
  SetStatus("");
}

void CubeScanner::Cancel() {
  if (!model || !Scanning()) return;
  SpawnClick();
  // No colours are entered on this way out; only the preview ends.
  End();
}

void CubeScanner::RetryCamera() {
  if (!model || mode_ != Mode::kCamera) return;
  SpawnClick();
  engine::CameraFeed* camera = engine::Services().camera;
  if (!camera) return;
  // The session is left alone, so a restart of the camera loses no face already taken.
  camera->Stop();
  camera->Start(scan::kGuideFraction);
  cameraWas_ = engine::CameraStatus::kOff;
  // Cleared so that a camera refused after the restart leads to the photos instead of offering
  // another try.
  cameraRan_ = false;
  lastFrame_ = 0;
  lastFrameAt_ = engine::Time().time;
  ShowCameraLost(false);
  engine::LogLine("Camera started again");
}

void CubeScanner::UsePhotos() {
  if (!model || mode_ != Mode::kCamera) return;
  SpawnClick();
  SwitchToPhotos(false);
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
    const double now = engine::Time().time;
    const engine::CameraStatus status = camera->Status();
    // Acts on a change of status only. Setting these words on every tick would overwrite what the
    // frames have to say.
    if (status != cameraWas_) {
      cameraWas_ = status;
      if (status == engine::CameraStatus::kStarting) SetStatus(text_keys::kScanStarting);
      if (status == engine::CameraStatus::kRunning) {
        SetStatus(text_keys::kScanNoFace);
        // The watchdog counts from here, so the time the user spends allowing the camera is not
        // held against it.
        lastFrameAt_ = now;
        cameraRan_ = true;
      }
      if (status == engine::CameraStatus::kRefused ||
          status == engine::CameraStatus::kUnavailable) {
        if (cameraRan_) {
          // It ran and then failed (the track ended): try again or photos.
          engine::LogLine("Camera stopped");
          ShowCameraLost(true);
          return;
        }
        engine::LogLine(status == engine::CameraStatus::kRefused ? "Camera refused" : "No camera");
        SwitchToPhotos(true);
        return;
      }
    }
    if (status != engine::CameraStatus::kRunning) return;
    const engine::CameraFrame frame = camera->Latest();
    if (frame.number == 0 || frame.number == lastFrame_ || !frame.rgba) {
      // The watchdog: running, yet no new frame for a while.
      if (!cameraLost_ && now - lastFrameAt_ >= kNoPictureSeconds) {
        engine::LogLine("Camera sends no picture");
        ShowCameraLost(true);
      }
      return;
    }
    lastFrame_ = frame.number;
    lastFrameAt_ = now;
    // The picture came back by itself, so the scan goes on where it was, without a restart.
    if (cameraLost_) ShowCameraLost(false);
    const auto t0 = std::chrono::steady_clock::now();
    ScanSession::Outcome outcome = session_.Frame(ViewOf(frame), frame.seconds);
    readSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++framesRead_;
    if (Progress) Progress->SetValue(static_cast<float>(session_.Progress()));
    // After a long spell without a face a fuller hint replaces the short one. The return skips
    // Handle, which would put the short one back. A word held by Finish stays.
    if (outcome == ScanSession::Outcome::kNoFace &&
        session_.NoFaceFor(frame.seconds) >= kNoCubeFaceSeconds) {
      if (!statusHeld_) SetStatus(text_keys::kScanNoCubeFace);
      return;
    }
    Handle(outcome);
  } else {
    engine::PhotoPicker* photos = engine::Services().photos;
    if (!photos) return;
    // A word on a refused photo stays while the rest of its pick come in.
    if (photos->Pending() > 0 && !stopped_) SetStatus(text_keys::kReadingPhotos);
    ReadPickedPhotos();
  }
}

void CubeScanner::ReadPickedPhotos() {
  engine::PhotoPicker* photos = engine::Services().photos;
  if (!photos) return;
  std::vector<engine::PickedPhoto> picked = photos->TakePicked();
  if (picked.empty()) return;
  // Takes away only the reading word, and only when no more photos are pending. A word about a
  // refused photo has another key, or none, and survives.
  if (photos->Pending() == 0 && statusKey_ == text_keys::kReadingPhotos) SetStatus("");
  // Photos come in one by one: those of the latest pick go before the ones
  // that waited, in the order taken. After a refusal the rest of the pick
  // only join the queue.
  for (engine::PickedPhoto& photo : picked) {
    // newPicks_ is the place where the next photo goes in. With A and B waiting and C, D picked, C
    // goes in at 0 and D at 1, giving C, D, A, B. The queue may have been emptied since the count
    // was made, and inserting past its end is undefined, so the count is cut to the queue's
    // length.
    newPicks_ = std::min(newPicks_, waiting_.size());
    waiting_.insert(waiting_.begin() + static_cast<std::ptrdiff_t>(newPicks_), std::move(photo));
    ++newPicks_;
  }
  if (!stopped_) TakeWaitingPhotos();
}

void CubeScanner::TakeWaitingPhotos() {
  const auto drop = [this] {
    waiting_.pop_front();
    // One photo fewer at the front moves the insertion place too, so later photos of the same pick
    // still land ahead of the older ones.
    if (newPicks_ > 0) --newPicks_;
  };
  while (!waiting_.empty() && mode_ == Mode::kPhotos) {
    // This refers into the queue and dies with drop. The name is therefore used before dropping,
    // and the signature is a copy of its own.
    const engine::PickedPhoto& photo = waiting_.front();
    const auto signature = Signature(photo);
    if (std::find(takenPhotos_.begin(), takenPhotos_.end(), signature) != takenPhotos_.end()) {
      drop();  // picked again, and taken already
      continue;
    }
    if (Broken(photo)) {
      SpawnBadClick();
      statusKey_.clear();
      if (Status) Status->SetText(Word(text_keys::kPhotoBroken, photo.name));
      drop();
      stopped_ = true;
      return;
    }
    const scan::FrameView view{photo.rgba.data(), photo.width, photo.height, photo.width * 4};
    const ScanSession::Outcome outcome = session_.Photo(view);
    if (outcome == ScanSession::Outcome::kTaken || outcome == ScanSession::Outcome::kFinished) {
      takenPhotos_.push_back(signature);
      // Must come before Handle: a finished scan runs End, which empties the queue, and popping an
      // empty queue is undefined. The changed mode_ then ends the loop.
      drop();
      Handle(outcome);
      continue;
    }
    // Refused: its word stays and the rest wait. A face still to come
    // waits with them; any other refusal cannot turn into a face taken.
    SpawnBadClick();
    Handle(outcome, photo.name);
    // Say the first face is asked for and the queue holds the second face's photo, then the
    // first's. The second's is refused but kept. If the user picks the first's again, it goes in
    // front and is taken, the second's follows, and the old copy is dropped as already taken.
    if (outcome != ScanSession::Outcome::kOtherFace) drop();
    stopped_ = true;
    return;
  }
}

void CubeScanner::Handle(ScanSession::Outcome outcome, const std::string& photoName) {
  const bool camera = mode_ == Mode::kCamera;
  // In camera mode the word Finish left would be gone with the next frame, so it stays until a
  // face is taken. Photos come by the user's own act and may replace it.
  if (statusHeld_ && camera && outcome != ScanSession::Outcome::kTaken &&
      outcome != ScanSession::Outcome::kFinished)
    return;
  statusHeld_ = false;
  const auto say = [&](std::string_view cameraKey, std::string_view photoKey) {
    statusKey_ = std::string(camera ? cameraKey : photoKey);
    if (Status) Status->SetText(Word(statusKey_, photoName));
  };
  switch (outcome) {
    case ScanSession::Outcome::kNoFace:
      if (camera)
        SetStatus(text_keys::kScanNoFace);
      else
        say(text_keys::kScanNoCubeFace, text_keys::kPhotoNoFace);
      break;
    case ScanSession::Outcome::kSteadying:
      SetStatus(text_keys::kScanHoldStill);
      break;
    case ScanSession::Outcome::kOtherFace:
      say(text_keys::kScanOtherFace, text_keys::kPhotoOtherFace);
      break;
    case ScanSession::Outcome::kSameFace:
      say(text_keys::kScanAlreadyRead, text_keys::kPhotoAlreadyRead);
      break;
    case ScanSession::Outcome::kTooBright:
      say(text_keys::kScanTooBright, text_keys::kPhotoTooBright);
      break;
    case ScanSession::Outcome::kTooDark:
      say(text_keys::kScanTooDark, text_keys::kPhotoTooDark);
      break;
    case ScanSession::Outcome::kTaken:
      SpawnClick();
      model->PreviewColours(session_.Shown());
      ShowAsked();
      // The last word was about the face just taken, so the next face starts with a fresh one.
      SetStatus(camera ? text_keys::kScanNoFace : std::string_view());
      break;
    case ScanSession::Outcome::kFinished:
      SpawnClick();
      model->PreviewColours(session_.Shown());
      Finish();
      break;
  }
}

std::string CubeScanner::Word(std::string_view key, const std::string& name) const {
  const auto colourWord = [this](int32_t colour) {
    // A colour outside 0 to 5, such as -1, gives an empty word. Cast to size_t, -1 would index far
    // outside the table.
    return colour < 0 || colour > 5 ? std::string()
                                    : TextOf(text_keys::kColourKeys[static_cast<size_t>(colour)]);
  };
  const int asked = session_.Asked();
  std::string word = TextOf(key);
  word = Lang::ReplaceAll(std::move(word), "{name}", engine::LiteralText(name));
  word = Lang::ReplaceAll(std::move(word), "{seen}", colourWord(session_.Seen()));
  word = Lang::ReplaceAll(std::move(word), "{asked}", colourWord(session_.AskedColour()));
  // When no face is left to ask for there is no way of holding to name, and the slot is left as it
  // is.
  if (asked < ScanSession::kFaces)
    word = Lang::ReplaceAll(std::move(word), "{hold}", TextOf(text_keys::ScanHoldKey(asked)));
  return word;
}

// ---------------------------------------------------------------- scan

void CubeScanner::Begin(Mode mode) {
  // Restarted before the preview and the prompt below, since both read the session.
  session_.Restart();
  mode_ = mode;
  lastFrame_ = 0;
  framesRead_ = 0;
  readSeconds_ = 0;
  startedAt_ = engine::Time().time;
  statusKey_.clear();
  statusHeld_ = false;
  lastFrameAt_ = engine::Time().time;
  cameraRan_ = false;
  cameraLost_ = false;
  waiting_.clear();
  takenPhotos_.clear();
  newPicks_ = 0;
  stopped_ = false;
  Layout();
  SetStatus("");
  if (Progress) Progress->SetValue(0.0f);
  model->PreviewColours(session_.Shown());
  ShowAsked();
}

void CubeScanner::End() {
  // Tested before mode_ is overwritten, as the mode is what tells that the camera is in use.
  if (mode_ == Mode::kCamera)
    if (engine::CameraFeed* camera = engine::Services().camera) camera->Stop();
  mode_ = Mode::kOff;
  cameraLost_ = false;
  waiting_.clear();
  if (model) model->EndPreview();
  Layout();
}

void CubeScanner::SwitchToPhotos(bool refused) {
  if (mode_ == Mode::kCamera)
    if (engine::CameraFeed* camera = engine::Services().camera) camera->Stop();
  mode_ = Mode::kPhotos;
  cameraLost_ = false;
  Layout();
  ShowAsked();
  // Comes last and clears whatever the camera said, unless the switch was forced and needs its
  // reason shown.
  SetStatus(refused ? text_keys::kCameraRefused : std::string_view());
}

void CubeScanner::ShowCameraLost(bool lost) {
  cameraLost_ = lost;
  if (lost) {
    SpawnBadClick();
    SetStatus("");
  }
  Layout();
}

void CubeScanner::ShowAsked() {
  const int face = session_.Asked();
  // Past the last face there is no pose to look up in kPoses.
  if (face >= ScanSession::kFaces) return;
  if (Prompt) Prompt->SetText(TextOf(text_keys::ScanFaceKey(face)));
  model->PreviewPose(kPoses[static_cast<size_t>(face)]);
  if (PreviousButton) PreviousButton->SetInteractable(session_.TakenCount() > 0);
  if (Progress) Progress->SetValue(0.0f);
  // With faces 0 and 1 taken and 2 asked for, 0 and 1 get "caption photo-face done", 2 gets
  // "caption photo-face asked" and the rest "caption photo-face".
  for (int f = 0; f < ScanSession::kFaces; ++f)
    if (PhotoFaces[f])
      PhotoFaces[f]->gameObject()->SetRole(std::string("caption photo-face") +
                                           (session_.Taken(f) ? " done" : "") +
                                           (f == face ? " asked" : ""));
}

void CubeScanner::SetStatus(std::string_view key, const std::string& name) {
  // Kept even when there is no status widget, because ReadPickedPhotos compares it.
  statusKey_ = std::string(key);
  if (!Status) return;
  if (key.empty()) {
    Status->SetText("");
    return;
  }
  Status->SetText(Word(key, name));
}

void CubeScanner::Finish() {
  const scan::CubeReading reading = session_.Read();
  const auto colourWord = [this](int face) {
    // Names a face by the colour of its centre on a solved cube. A face of -1, meaning none, falls
    // back to face 0 so that the index stays in range.
    const int32_t colour = kSolvedFaceColours[static_cast<size_t>(face < 0 ? 0 : face % 6)];
    return TextOf(text_keys::kColourKeys[static_cast<size_t>(colour)]);
  };
  if (reading.refusal == scan::CubeRefusal::kUnreadableCentre ||
      reading.refusal == scan::CubeRefusal::kSameCentres) {
    // One face to show again: the one named (the later of two alike).
    const bool alike = reading.refusal == scan::CubeRefusal::kSameCentres;
    // Faces 1 and 4 alike: 4 is shown again. An unreadable centre on 3: 3 is. With no face named,
    // the whole scan starts over.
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
    // Handle cleared this flag before calling Finish, so setting it here lasts beyond the current
    // outcome.
    statusHeld_ = true;
    return;
  }
  char line[160];
  std::snprintf(line, sizeof line, "Scan read: %d faces in %.1f s, %d frames at %.2f ms each",
                ScanSession::kFaces, engine::Time().time - startedAt_, framesRead_, MeanReadMs());
  engine::LogLine(mode_ == Mode::kCamera ? line : "Scan read from photos");
  // Even an impossible cube is entered, with a notice that says so, and this outranks the hint to
  // check unsure stickers.
  const std::string_view notice = reading.status == scan::CubeStatus::kRefused
                                      ? text_keys::kScanImpossible
                                  : reading.LeastSureCount() > 0 ? text_keys::kScanCheck
                                                                 : text_keys::kScanRead;
  // The preview has to be down before the real colours go in. The reading is a local copy, so what
  // End clears does not touch it.
  End();
  model->EnterColours(reading.colours, reading.leastSure, TextOf(notice));
}

void CubeScanner::Layout() {
  const bool scanning = Scanning();
  if (View) View->SetActive(scanning);
  if (Buttons) Buttons->SetActive(scanning);
  if (CameraView) CameraView->SetActive(mode_ == Mode::kCamera && !cameraLost_);
  if (CameraLost) CameraLost->SetActive(mode_ == Mode::kCamera && cameraLost_);
  if (PhotoPanel) PhotoPanel->SetActive(mode_ == Mode::kPhotos);
  // Photos list every face with how to hold it: the one asked for needs no
  // line of its own.
  if (Prompt) Prompt->gameObject()->SetActive(mode_ != Mode::kPhotos);
  // The screen's ordinary controls give way to the scan's and come back when it ends.
  for (engine::GameObject* control : captureControls)
    if (control) control->SetActive(!scanning);
}
