/*
 * Turns readings into taken faces along one path: Frame, TakeNow and Photo each obtain a reading,
 * pass it through Check, and hand it to Take only on kTaken. Frame adds a wait for steadiness in
 * between. Take and Retake change faces_, taken_ and order_ together and then refresh known_,
 * which the next Check judges by. Both also clear the steadiness and last_, so nothing of the
 * former face counts towards the next.
 */
#include "capture/scan_session.h"

#include <algorithm>

#include "scan/lab_colour.h"
#include "scan/partial_reading.h"

void ScanSession::Restart() {
  *this = ScanSession();
}

int ScanSession::Asked() const {
  for (int face = 0; face < kFaces; ++face)
    if (!taken_[face]) return face;
  return kFaces;
}

int32_t ScanSession::AskedColour() const {
  const int face = Asked();
  return face < kFaces ? kSolvedFaceColours[face] : -1;
}

void ScanSession::Known() {
  known_ = scan::TakenFaces(faces_, taken_);
}

ScanSession::Outcome ScanSession::Frame(const scan::FrameView& frame, double seconds) {
  if (Finished()) return Outcome::kFinished;
  if (askedAt_ < 0) askedAt_ = seconds;
  const scan::FaceReading reading =
      scan::ReadFace(frame, scan::GuideCells(frame.width, frame.height));
  if (!scan::LooksLikeFace(reading)) {
    steadiness_.Reset();
    // Without this, a tap after the cube left the guide would take the older reading.
    last_ = {};
    return Outcome::kNoFace;
  }
  faceSeenAt_ = seconds;
  last_ = reading;
  // Said at once, not only once held still: the user is to turn the cube.
  const Outcome refusal = Check(reading);
  if (refusal != Outcome::kTaken) {
    steadiness_.Reset();
    return refusal;
  }
  steadiness_.Add(reading, seconds);
  if (!steadiness_.Steady()) return Outcome::kSteadying;
  // The mean of the still frames is the face taken; it is checked too.
  const scan::FaceReading still = steadiness_.Taken();
  const Outcome outcome = Check(still);
  if (outcome != Outcome::kTaken) {
    steadiness_.Reset();
    return outcome;
  }
  return Take(still);
}

double ScanSession::NoFaceFor(double seconds) const {
  // The later of the two times counts: a face seen at 8 s and the next asked for at 10 s give 3 at
  // 13 s. Both are -1 before the first frame, which gives 0.
  const double since = std::max(faceSeenAt_, askedAt_);
  return since < 0 ? 0 : std::max(0.0, seconds - since);
}

ScanSession::Outcome ScanSession::TakeNow() {
  if (Finished()) return Outcome::kFinished;
  if (!last_.complete) return Outcome::kNoFace;
  const Outcome outcome = Check(last_);
  if (outcome != Outcome::kTaken) return outcome;
  return Take(last_);
}

ScanSession::Outcome ScanSession::Photo(const scan::FrameView& photo) {
  if (Finished()) return Outcome::kFinished;
  const scan::FaceReading reading =
      scan::ReadFace(photo, scan::GuideCells(photo.width, photo.height));
  if (!scan::LooksLikeFace(reading)) return Outcome::kNoFace;
  const Outcome outcome = Check(reading);
  if (outcome != Outcome::kTaken) return outcome;
  return Take(reading);
}

ScanSession::Outcome ScanSession::Check(const scan::FaceReading& reading) {
  const int32_t asked = AskedColour();
  const scan::FaceCheck check = scan::CheckFace(reading, asked, known_);
  switch (check.verdict) {
    case scan::FaceVerdict::kNoFace:
      return Outcome::kNoFace;
    case scan::FaceVerdict::kTooBright:
      return Outcome::kTooBright;
    case scan::FaceVerdict::kTooDark:
      return Outcome::kTooDark;
    case scan::FaceVerdict::kFace:
      break;
  }
  // The same face in the same pose as one taken: the cube was not turned.
  const int same = LooksTaken(reading);
  // A match with a taken face outweighs the centre colour the check found. The asked face is not
  // yet taken, so such a match ends in kSameFace.
  const int32_t centre = same >= 0 ? kSolvedFaceColours[same] : check.centre;
  if (centre == asked) return Outcome::kTaken;
  seen_ = centre;
  for (int face = 0; face < kFaces; ++face)
    if (taken_[face] && kSolvedFaceColours[face] == centre) return Outcome::kSameFace;
  return Outcome::kOtherFace;
}

ScanSession::Outcome ScanSession::Take(const scan::FaceReading& reading) {
  // Read before taken_ changes, since Asked() moves on with it.
  const int face = Asked();
  faces_[face] = reading;
  taken_[face] = true;
  order_.push_back(face);
  steadiness_.Reset();
  last_ = {};
  // The next Frame sets it to its own time.
  askedAt_ = -1;
  Known();
  return Finished() ? Outcome::kFinished : Outcome::kTaken;
}

int ScanSession::LooksTaken(const scan::FaceReading& reading) const {
  for (int face : order_) {
    float change = 0;
    for (int i = 0; i < 9; ++i)
      change = std::max(change, scan::DeltaE2000(reading.cells[i].lab, faces_[face].cells[i].lab));
    // The cell that differs most decides, so one cell over the limit is enough to tell two faces
    // apart.
    if (change <= scan::FaceSteadiness::kMaxChange) return face;
  }
  return -1;
}

bool ScanSession::Back() {
  if (order_.empty()) return false;
  Retake(order_.back());
  return true;
}

void ScanSession::Retake(int face) {
  if (face < 0 || face >= kFaces) return;
  taken_[face] = false;
  faces_[face] = {};
  // Keeps TakenCount() in step with taken_. With faces 0 to 3 taken, Retake(1) makes Asked() give
  // 1, and once that is taken, 4.
  order_.erase(std::remove(order_.begin(), order_.end(), face), order_.end());
  steadiness_.Reset();
  last_ = {};
  askedAt_ = -1;
  Known();
}

Grid ScanSession::Shown() const {
  return scan::GuessTakenFaces(faces_, taken_);
}

scan::CubeReading ScanSession::Read() const {
  return scan::ReadCube(faces_);
}
