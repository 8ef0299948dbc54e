// One scramble, one cube: a scramble typed into the capture screen's "Type a
// scramble" and the same text given to cubesolve --scramble make the same
// cube, and both refuse a lower-case face letter as a wide turn.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/json.h"
#include "capture_fixture.h"
#include "cli.h"
#include "cube/random_source.h"

namespace {

struct CubesolveRun {
  int code = 0;
  std::string out, err;
};

CubesolveRun Cubesolve(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = cubesolve::Run(args, in, out, err, cubesolve::StandardFormats());
  return {code, out.str(), err.str()};
}

// The cube cubesolve reads from a scramble, from its JSON facelets.
Grid ByCubesolve(const std::string& scramble) {
  const CubesolveRun run = Cubesolve({"--json", "--scramble", scramble});
  EXPECT_EQ(run.code, 0) << scramble << ": " << run.err;
  const JsonValue json = ParseJson(run.out);
  const JsonValue* facelets = json.Find("facelets");
  if (!facelets) {
    ADD_FAILURE() << "no facelets for " << scramble;
    return Grid{};
  }
  const cubesolve::Parsed<Grid> grid = cubesolve::ParseFacelets(facelets->string);
  EXPECT_TRUE(grid) << grid.error;
  return grid.value.value_or(Grid{});
}

// A scramble as people write them: every face, quarter and half turns with
// each spelling of a prime, separated by spaces, commas or nothing.
std::string RandomScramble(RandomSource& random) {
  static const char* const kSuffixes[] = {"", "'", "2", "2'", "\xE2\x80\x99", "\xE2\x80\xB2"};
  static const char* const kSeparators[] = {" ", " ", ", ", "  ", ""};
  std::string text;
  const int length = 1 + random.Below(30);
  for (int i = 0; i < length; ++i) {
    if (i > 0) text += kSeparators[random.Below(5)];
    text += "FRBLUD"[random.Below(6)];
    text += kSuffixes[random.Below(6)];
  }
  return text;
}

class SameScramble : public CaptureScene {
 protected:
  // Types the scramble into the dialog and applies it; the colours shown.
  Grid ByTheApp(const std::string& scramble) {
    d.Press("btn_Scramble");
    d.TypeInto("ScrambleInput", scramble, /*submit=*/true);
    EXPECT_FALSE(d.IsShown("ScrambleBox")) << scramble << ": " << d.TextOf("txt_ScrambleError");
    return Shown();
  }
};

TEST_F(SameScramble, TheAppAndCubesolveMakeTheSameCube) {
  Open();
  // U turns the White face, which the app holds at the bottom: the front's
  // bottom row takes the Red of the scrambler's right (the app's left).
  const Grid u = ByTheApp("U");
  EXPECT_EQ(u, ByCubesolve("U"));
  for (int s = 0; s < 9; ++s) EXPECT_EQ(u[FRONT][s], s < 6 ? GREEN : RED) << s;

  RandomSource random(20260307);
  for (int i = 0; i < 40; ++i) {
    const std::string scramble = RandomScramble(random);
    ASSERT_EQ(ByTheApp(scramble), ByCubesolve(scramble)) << scramble;
  }
}

TEST_F(SameScramble, LowerCaseFaceLettersAreRefusedByBothAsWideTurns) {
  Open();
  const Grid before = Shown();
  for (const std::string scramble : {"r", "R u2", "F R U f'"}) {
    SCOPED_TRACE(scramble);
    const notation::Reading reading = notation::Read(scramble, notation::kScramblerHold);
    ASSERT_EQ(reading.fault, notation::Fault::kLowerCase);
    const std::string n = std::to_string(reading.position);

    d.Press("btn_Scramble");
    d.TypeInto("ScrambleInput", scramble, /*submit=*/true);
    EXPECT_TRUE(d.IsShown("ScrambleBox"));
    std::string message = Lang::ReplaceAll(english.getString("ScrambleLowerCase"), "{n}", n);
    message = Lang::ReplaceAll(message, "{move}", reading.token);
    EXPECT_EQ(d.TextOf("txt_ScrambleError"), message);
    EXPECT_NE(message.find("wide turn"), std::string::npos);
    d.PressKey(engine::Key::Escape);
    d.StepFrame();

    const CubesolveRun run = Cubesolve({"--scramble", scramble});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "cubesolve: move " + n + ", '" + reading.token +
                           "', is a wide turn (a lower-case letter turns two layers): use face "
                           "turns F R B L U D, each alone, with ' or with 2, in capitals\n");
  }
  EXPECT_EQ(Shown(), before) << "nothing entered";
}

}  // namespace
