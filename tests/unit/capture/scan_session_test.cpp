// A scan of generated photos and camera frames: faces asked for in turn,
// taken when steady or on a tap, not taken twice, shown as soon as taken,
// and read as the cube that was photographed.
#include "capture/scan_session.h"

#include <gtest/gtest.h>

#include <map>

#include "face_photo.h"

namespace {

using Outcome = ScanSession::Outcome;

constexpr int kWidth = 640, kHeight = 480;

scan::FrameView View(const photogen::Image& image) {
  return {image.rgba.data(), image.width, image.height, image.width * 4};
}

struct Shot {
  photogen::Shoot shoot;
  std::array<photogen::Image, 6> faces;
};

Shot MakeShot(uint64_t seed, photogen::Condition condition = photogen::Condition::kDaylight) {
  Shot s{photogen::MakeShoot(seed, condition, 0), {}};
  for (int f = 0; f < 6; ++f) s.faces[f] = photogen::RenderFace(s.shoot, f, kWidth, kHeight);
  return s;
}

// Frames of one picture for `seconds` at 30 a second from `t` (moved on):
// how often each outcome came.
std::map<Outcome, int> Hold(ScanSession& session, const photogen::Image& image, double& t,
                            double seconds) {
  std::map<Outcome, int> seen;
  for (int k = 0; k < static_cast<int>(seconds * 30 + 0.5); ++k, t += 1.0 / 30)
    ++seen[session.Frame(View(image), t)];
  return seen;
}

TEST(ScanSession, SixPhotosInTurnReadThePhotographedCube) {
  const Shot shot = MakeShot(7);
  ScanSession session;
  for (int f = 0; f < 6; ++f) {
    EXPECT_EQ(session.Asked(), f);
    EXPECT_EQ(session.Photo(View(shot.faces[f])), f < 5 ? Outcome::kTaken : Outcome::kFinished);
    // The face taken shows at once; the faces still to come are grey.
    const Grid shown = session.Shown();
    for (int g = 0; g < 6; ++g)
      for (int i = 0; i < 9; ++i) {
        if (i == 4)
          EXPECT_EQ(shown[g][i], kSolvedFaceColours[g]);
        else if (g <= f)
          EXPECT_TRUE(notation::IsColour(shown[g][i])) << g << " " << i;
        else
          EXPECT_EQ(shown[g][i], -1) << g << " " << i;
      }
  }
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(session.Shown(), shot.shoot.cube) << "the first guess, in daylight";
  const scan::CubeReading reading = session.Read();
  EXPECT_EQ(reading.status, scan::CubeStatus::kRead);
  EXPECT_EQ(reading.colours, shot.shoot.cube);
  EXPECT_EQ(session.Photo(View(shot.faces[0])), Outcome::kFinished);
}

TEST(ScanSession, ACameraFaceIsTakenWhenHeldStillAndNotTwice) {
  const Shot shot = MakeShot(11);
  ScanSession session;
  double t = 0;
  // Turning frames first: the face comes into the guide and moves.
  for (int k = 0; k < 8; ++k, t += 1.0 / 30) {
    const photogen::Image turning =
        photogen::RenderTurning(shot.shoot, 0, kWidth, kHeight, 1.0f - k / 8.0f);
    EXPECT_NE(session.Frame(View(turning), t), Outcome::kTaken);
  }
  EXPECT_EQ(Hold(session, shot.faces[0], t, 0.4),
            (std::map<Outcome, int>{{Outcome::kSteadying, 12}}));
  EXPECT_GT(session.Progress(), 0.6);
  EXPECT_EQ(session.Asked(), 0);
  EXPECT_EQ(Hold(session, shot.faces[0], t, 0.2)[Outcome::kTaken], 1);
  EXPECT_EQ(session.Asked(), 1);
  // Still the same face: not taken for the next one, checked again after
  // each half second.
  const std::map<Outcome, int> same = Hold(session, shot.faces[0], t, 1.2);
  EXPECT_EQ(same.count(Outcome::kTaken), 0u);
  EXPECT_GE(same.at(Outcome::kSameFace), 2);
  EXPECT_EQ(session.Asked(), 1);
  EXPECT_EQ(session.TakenCount(), 1);
  // Turned: the next face is taken in its turn.
  for (int f = 1; f < 6; ++f) Hold(session, shot.faces[f], t, 0.7);
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(session.Read().colours, shot.shoot.cube);
}

TEST(ScanSession, ATapTakesTheFaceInTheGuideAtOnce) {
  const Shot shot = MakeShot(5);
  ScanSession session;
  EXPECT_EQ(session.TakeNow(), Outcome::kNoFace) << "no frame yet";
  double t = 0;
  EXPECT_EQ(session.Frame(View(shot.faces[0]), t), Outcome::kSteadying);
  EXPECT_EQ(session.TakeNow(), Outcome::kTaken);
  EXPECT_EQ(session.TakeNow(), Outcome::kNoFace) << "a new frame is needed";
  // A tap on a face already taken does not take it for the next one.
  session.Frame(View(shot.faces[0]), t += 0.03);
  EXPECT_EQ(session.TakeNow(), Outcome::kSameFace);
  EXPECT_EQ(session.Seen(), GREEN);
  EXPECT_EQ(session.Asked(), 1);
  session.Frame(View(shot.faces[1]), t += 0.03);
  EXPECT_EQ(session.TakeNow(), Outcome::kTaken);
  EXPECT_EQ(session.Asked(), 2);
}

TEST(ScanSession, AnotherFaceOrOneAlreadyReadIsRefusedAndNamedNeverTaken) {
  // Faces shown out of turn, by photo, by a camera held still and by a
  // tap: each refused at once with the colour of its centre, the face asked
  // for still asked for.
  for (const photogen::Condition condition : {photogen::Condition::kDaylight, photogen::Condition::kWarm}) {
    const Shot shot = MakeShot(17, condition);
    struct Case {
      int taken;  // faces taken before (0..taken-1)
      int shown;
      Outcome outcome;
    };
    for (const Case& c : {Case{0, BACK, Outcome::kOtherFace}, Case{1, BACK, Outcome::kOtherFace},
                          Case{2, LEFT, Outcome::kOtherFace}, Case{2, FRONT, Outcome::kSameFace},
                          Case{4, BOTTOM, Outcome::kOtherFace}, Case{4, RIGHT, Outcome::kSameFace},
                          Case{5, TOP, Outcome::kSameFace}}) {
      const std::string what = std::string(photogen::ConditionName(condition)) + ", " +
                               std::to_string(c.taken) + " taken, face " + std::to_string(c.shown);
      for (int way = 0; way < 2; ++way) {
        ScanSession session;
        for (int f = 0; f < c.taken; ++f) ASSERT_EQ(session.Photo(View(shot.faces[f])), Outcome::kTaken);
        double t = 0;
        if (way == 0) {
          EXPECT_EQ(session.Photo(View(shot.faces[c.shown])), c.outcome) << what;
        } else {
          EXPECT_EQ(session.Frame(View(shot.faces[c.shown]), t), c.outcome) << what << ", first frame";
          const std::map<Outcome, int> held = Hold(session, shot.faces[c.shown], t, 1.0);
          EXPECT_EQ(held, (std::map<Outcome, int>{{c.outcome, 30}})) << what;
          EXPECT_EQ(session.TakeNow(), c.outcome) << what << ", tapped";
        }
        EXPECT_EQ(session.Seen(), kSolvedFaceColours[c.shown]) << what;
        EXPECT_EQ(session.Asked(), c.taken) << what;
        EXPECT_EQ(session.TakenCount(), c.taken) << what;
      }
    }
  }
}

TEST(ScanSession, GlareOnTheCentreTheDarkAndNoCubeFaceAreNotTaken) {
  struct Case {
    photogen::Trouble trouble;
    Outcome outcome;
  };
  for (const Case& c : {Case{photogen::Trouble::kCentreGlare, Outcome::kTooBright},
                        Case{photogen::Trouble::kDarkFace, Outcome::kTooDark}}) {
    const photogen::Shoot shoot = photogen::MakeShoot(6, photogen::Condition::kDaylight, 0, c.trouble);
    ScanSession session;
    for (int f = 0; f < shoot.troubled; ++f)
      ASSERT_EQ(session.Photo(View(photogen::RenderFace(shoot, f, kWidth, kHeight))), Outcome::kTaken);
    const photogen::Image troubled = photogen::RenderFace(shoot, shoot.troubled, kWidth, kHeight);
    EXPECT_EQ(session.Photo(View(troubled)), c.outcome) << photogen::TroubleName(c.trouble);
    double t = 0;
    EXPECT_EQ(Hold(session, troubled, t, 1.0), (std::map<Outcome, int>{{c.outcome, 30}}))
        << photogen::TroubleName(c.trouble);
    EXPECT_EQ(session.TakeNow(), c.outcome);
    // Taken again without the trouble, it is the face asked for.
    const photogen::Image again =
        photogen::RenderFace(photogen::Retaken(shoot, shoot.troubled), shoot.troubled, kWidth, kHeight);
    EXPECT_NE(session.Photo(View(again)), c.outcome);
    EXPECT_EQ(session.TakenCount(), shoot.troubled + 1);
  }
  // Pictures with no cube face: refused, and the camera counts the time
  // without one from when the face was asked for.
  ScanSession session;
  double t = 10;
  for (int k = 0; k < photogen::kBlankCount; ++k) {
    const photogen::Image blank =
        photogen::RenderBlank(3, static_cast<photogen::Blank>(k), kWidth, kHeight);
    EXPECT_EQ(session.Photo(View(blank)), Outcome::kNoFace) << k;
    EXPECT_EQ(Hold(session, blank, t, 1.0), (std::map<Outcome, int>{{Outcome::kNoFace, 30}})) << k;
  }
  EXPECT_NEAR(session.NoFaceFor(t), 4.0, 0.05);
  const Shot shot = MakeShot(2);
  session.Frame(View(shot.faces[0]), t);
  EXPECT_DOUBLE_EQ(session.NoFaceFor(t + 1), 1.0);
}

TEST(ScanSession, BackAndRetakeAskForAFaceAgain) {
  const Shot shot = MakeShot(3);
  ScanSession session;
  EXPECT_FALSE(session.Back());
  for (int f = 0; f < 3; ++f) session.Photo(View(shot.faces[f]));
  EXPECT_EQ(session.Asked(), 3);
  EXPECT_TRUE(session.Back());
  EXPECT_EQ(session.Asked(), 2);
  EXPECT_EQ(session.Shown()[BACK][0], -1) << "forgotten";
  // A face already taken, shown as the next one, is refused.
  EXPECT_EQ(session.Photo(View(shot.faces[1])), Outcome::kSameFace);
  for (int f = 2; f < 6; ++f) session.Photo(View(shot.faces[f]));
  ASSERT_TRUE(session.Finished());
  // The reader found a face wrong: only that face is asked again.
  session.Retake(RIGHT);
  EXPECT_EQ(session.Asked(), RIGHT);
  EXPECT_EQ(session.Photo(View(shot.faces[RIGHT])), Outcome::kFinished);
  EXPECT_EQ(session.Read().colours, shot.shoot.cube);
  session.Restart();
  EXPECT_EQ(session.Asked(), 0);
  EXPECT_EQ(session.TakenCount(), 0);
}

TEST(ScanSession, APictureWithoutAFaceInTheGuideIsNotTaken) {
  ScanSession session;
  // Too small for the guide's cells to hold pixels, and a null frame.
  const photogen::Image tiny{2, 2, std::vector<uint8_t>(16, 128)};
  EXPECT_EQ(session.Photo(View(tiny)), Outcome::kNoFace);
  EXPECT_EQ(session.Frame(scan::FrameView{}, 0), Outcome::kNoFace);
  EXPECT_EQ(session.Asked(), 0);
}

}  // namespace
