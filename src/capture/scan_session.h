// One scan of a cube: the six faces asked for in turn and read from camera
// frames or photos by the colour reader (scan/), without the engine.
//
// Faces are asked for in face-index order, Front, Right, Back, Left, Top,
// Bottom, the cube held with Green in front and Yellow on top, each face
// seen as the facelet grid views it (scan/README.md): so the user turns the
// cube a quarter to the left three times, then back to Green and tips the
// top towards the camera, then tips it the other way for the bottom. A frame
// is read in the guide the scan screen draws (scan::GuideCells: a centred
// square, 0.6 of the frame's shorter side); a photo the same way.
//
// Every face offered is checked before it is taken (scan/face_check.h):
// a picture with no cube face in the guide is no face; a face whose centre
// glare washes out, or that is too dark, is not taken (the user is told
// why); a face whose centre is another colour than the one asked for is
// refused and named (Seen()), as is a face already taken. Nothing is ever
// taken for the wrong face, also not on a tap.
//
// A face is taken when its nine cells keep their colours for half a second
// (scan::FaceSteadiness), or at once on a tap. Each face taken shows at
// once in Shown() (a first guess of its colours); once all six are in,
// Read() reads the whole cube.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cube/grid.h"
#include "scan/cube_reader.h"
#include "scan/face_check.h"
#include "scan/face_reader.h"

class ScanSession {
 public:
  static constexpr int kFaces = 6;

  enum class Outcome {
    kNoFace,     // no cube face in the guide (or no picture at all)
    kSteadying,  // the face asked for, held still for Progress() of the time needed
    kOtherFace,  // the face of another colour than the one asked for: Seen() says which
    kSameFace,   // a face already taken: Seen() says which
    kTooBright,  // glare washes the centre out: which face it is cannot be told
    kTooDark,    // the face is too dark to tell its colours
    kTaken,      // the face asked for was taken; Asked() is the next one
    kFinished,   // the last face was taken
  };

  // Starts over from the first face.
  void Restart();

  // The face asked for now; kFaces when every face is taken.
  int Asked() const;
  // Its centre's colour code (-1 when every face is taken).
  int32_t AskedColour() const;
  bool Finished() const { return Asked() == kFaces; }
  int TakenCount() const { return static_cast<int>(order_.size()); }
  bool Taken(int face) const { return face >= 0 && face < kFaces && taken_[face]; }
  // The centre colour of the face last refused as another face or as one
  // already taken (-1 before any).
  int32_t Seen() const { return seen_; }

  // A camera frame taken at `seconds` (a clock that does not go back).
  Outcome Frame(const scan::FrameView& frame, double seconds);
  // Seconds, at `seconds`, since the last camera frame with a cube face in
  // the guide (or since the face was asked for, or the first frame).
  double NoFaceFor(double seconds) const;
  // A tap: the face in the guide of the last frame is taken now if it is
  // the face asked for; refused as the last frame was otherwise.
  Outcome TakeNow();
  // A photo of the face asked for, framed in the guide square.
  Outcome Photo(const scan::FrameView& photo);

  // Forgets the face taken last, which is asked for again; false when none
  // is taken.
  bool Back();
  // Forgets `face`, which is asked for again (the reader found it
  // unreadable, or like another face).
  void Retake(int face);

  // Share of the still time reached by the face in the guide (0..1).
  double Progress() const { return steadiness_.Progress(); }
  // The colours to show: a first guess for the faces taken, -1 (grey) for
  // the rest; the centres in the standard scheme.
  Grid Shown() const;
  // The whole cube read from the six faces (when Finished()).
  scan::CubeReading Read() const;

 private:
  // What the check says of `reading` as the face asked for: kTaken when it
  // is that face (not taken yet), else the refusal.
  Outcome Check(const scan::FaceReading& reading);
  Outcome Take(const scan::FaceReading& reading);
  // The face taken whose nine cells look just like `reading` (the cube not
  // turned yet), or -1.
  int LooksTaken(const scan::FaceReading& reading) const;
  void Known();  // the taken faces again, for the check

  std::array<scan::FaceReading, kFaces> faces_{};
  std::array<bool, kFaces> taken_{};
  std::vector<int> order_;  // faces in the order they were taken
  scan::TakenFaces known_;
  scan::FaceSteadiness steadiness_;
  scan::FaceReading last_{};  // the last frame's reading with a cube face
  int32_t seen_ = -1;
  double faceSeenAt_ = -1;    // when a cube face was last in the guide
  double askedAt_ = -1;       // when the face asked for now was asked (first frame after)
};
