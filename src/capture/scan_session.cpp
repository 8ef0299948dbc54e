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

ScanSession::Outcome ScanSession::Frame(const scan::FrameView& frame, double seconds) {
  if (Finished()) return Outcome::kFinished;
  const scan::FaceReading reading =
      scan::ReadFace(frame, scan::GuideCells(frame.width, frame.height));
  steadiness_.Add(reading, seconds);
  if (!reading.complete) {
    last_ = {};
    return Outcome::kNoFace;
  }
  last_ = reading;
  // Said at once, not only once held still: the user is to turn the cube.
  if (LooksTaken(reading)) {
    if (steadiness_.Steady()) steadiness_.Reset();
    return Outcome::kSameFace;
  }
  if (!steadiness_.Steady()) return Outcome::kSteadying;
  return Take(steadiness_.Taken(), true);
}

ScanSession::Outcome ScanSession::TakeNow() {
  if (Finished()) return Outcome::kFinished;
  if (!last_.complete) return Outcome::kNoFace;
  // The user says this is the face asked for: taken even when it looks like
  // one already taken (under some lights two centres do). If it was the
  // same face after all, reading the cube finds two alike and asks again.
  return Take(last_, /*checkTaken=*/false);
}

ScanSession::Outcome ScanSession::Photo(const scan::FrameView& photo) {
  if (Finished()) return Outcome::kFinished;
  const scan::FaceReading reading =
      scan::ReadFace(photo, scan::GuideCells(photo.width, photo.height));
  if (!reading.complete) return Outcome::kNoFace;
  return Take(reading, true);
}

ScanSession::Outcome ScanSession::Take(const scan::FaceReading& reading, bool checkTaken) {
  if (checkTaken && LooksTaken(reading)) {
    // Held still again for the next check, not every frame.
    steadiness_.Reset();
    return Outcome::kSameFace;
  }
  const int face = Asked();
  faces_[face] = reading;
  taken_[face] = true;
  order_.push_back(face);
  steadiness_.Reset();
  last_ = {};
  return Finished() ? Outcome::kFinished : Outcome::kTaken;
}

bool ScanSession::LooksTaken(const scan::FaceReading& reading) const {
  for (int face : order_) {
    float change = 0;
    for (int i = 0; i < 9; ++i)
      change = std::max(change, scan::DeltaE2000(reading.cells[i].lab, faces_[face].cells[i].lab));
    if (change <= scan::FaceSteadiness::kMaxChange) return true;
  }
  return false;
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
  order_.erase(std::remove(order_.begin(), order_.end(), face), order_.end());
  steadiness_.Reset();
  last_ = {};
}

Grid ScanSession::Shown() const {
  return scan::GuessTakenFaces(faces_, taken_);
}

scan::CubeReading ScanSession::Read() const {
  return scan::ReadCube(faces_);
}
