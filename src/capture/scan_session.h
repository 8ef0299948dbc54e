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
// A face is taken when its nine cells keep their colours for half a second
// (scan::FaceSteadiness), or at once on a tap. A face that looks like one
// already taken is not taken again: the cube has not been turned yet. Each
// face taken shows at once in Shown() (a first guess of its colours); once
// all six are in, Read() reads the whole cube.
#pragma once

#include <array>
#include <vector>

#include "cube/grid.h"
#include "scan/cube_reader.h"
#include "scan/face_reader.h"

class ScanSession {
 public:
  static constexpr int kFaces = 6;

  enum class Outcome {
    kNoFace,     // no readable face in the guide
    kSteadying,  // a face held still for Progress() of the time needed
    kSameFace,   // a face already taken (said at once): the cube is still to be turned
    kTaken,      // the face asked for was taken; Asked() is the next one
    kFinished,   // the last face was taken
  };

  // Starts over from the first face.
  void Restart();

  // The face asked for now; kFaces when every face is taken.
  int Asked() const;
  bool Finished() const { return Asked() == kFaces; }
  int TakenCount() const { return static_cast<int>(order_.size()); }

  // A camera frame taken at `seconds` (a clock that does not go back).
  Outcome Frame(const scan::FrameView& frame, double seconds);
  // A tap: the face in the guide of the last frame is taken now, if it was
  // read (kNoFace otherwise), even when it looks like a face already taken.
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
  Outcome Take(const scan::FaceReading& reading, bool checkTaken);
  bool LooksTaken(const scan::FaceReading& reading) const;

  std::array<scan::FaceReading, kFaces> faces_{};
  std::array<bool, kFaces> taken_{};
  std::vector<int> order_;  // faces in the order they were taken
  scan::FaceSteadiness steadiness_;
  scan::FaceReading last_{};  // the last complete reading of a frame
};
