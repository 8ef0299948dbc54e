// The cubesolve library: reading cubes, the facelet convention, the move
// sequence, JSON and the descriptions of what is wrong.
#include "cli.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <stdexcept>

#include "app/json.h"
#include "cube/move.h"
#include "cube/pieces.h"
#include "cube/random_source.h"
#include "cube/scramble.h"
#include "cube/turns.h"
#include "cube/whole_cube.h"
#include "shortsolve/random_state_scramble.h"

namespace {

using cubesolve::ParseColourLetters;
using cubesolve::ParseFacelets;
using cubesolve::ToFacelets;

// `grid` turned by moves of the cube's own frame (Top up, Front in front).
Grid Turned(const Grid& grid, const std::string& moves) {
  const notation::Reading r = notation::Read(moves, notation::kAppHold);
  EXPECT_TRUE(r.ok() || r.fault == notation::Fault::kEmpty) << moves;
  return turns::Turned(grid, r.moves);
}
Grid Scrambled(const std::string& moves) {
  return Turned(SolvedGrid(), moves);
}

TEST(ColourLetters, ReadInGridOrderWithWhitespaceAndEitherCase) {
  // Mixes spaces, a line break, a tab and lower-case letters, all of which the reader has to
  // accept.
  const std::string solved = "GGGGGGGGG OOOOOOOOO BBBBBBBBB RRRRRRRRR\n YYYYYYYYY\twwwwwwwww";
  auto parsed = ParseColourLetters(solved);
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_EQ(*parsed.value, SolvedGrid());
  const Grid g = Scrambled("F R U' B2");
  // A scrambled cube is needed as well: on a solved one the stickers of a face are all alike, so a
  // wrong order within a face would not show.
  EXPECT_EQ(*ParseColourLetters(cubesolve::ToColourLetters(g)).value, g);
}

TEST(Facelets, FacesMapOneToOneOntoTheGridViews) {
  EXPECT_EQ(ToFacelets(SolvedGrid()), "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB");
  // The well-known strings of single clockwise turns in this convention.
  EXPECT_EQ(ToFacelets(Scrambled("R")), "UUFUUFUUFRRRRRRRRRFFDFFDFFDDDBDDBDDBLLLLLLLLLUBBUBBUBB");
  EXPECT_EQ(ToFacelets(Scrambled("U")), "UUUUUUUUUBBBRRRRRRRRRFFFFFFDDDDDDDDDFFFLLLLLLLLLBBBBBB");
  EXPECT_EQ(ToFacelets(Scrambled("F")), "UUUUUULLLURRURRURRFFFFFFFFFRRRDDDDDDLLDLLDLLDBBBBBBBBB");
  RandomSource random(5);
  for (int i = 0; i < 200; ++i) {
    const Grid g = scramble::ScrambledCube(cubesolve::RandomScramble(random.Next64()));
    auto parsed = ParseFacelets(ToFacelets(g));
    ASSERT_TRUE(parsed) << parsed.error;
    ASSERT_EQ(*parsed.value, g);
  }
}

TEST(RandomScramble, FixedBySeedAndNoFaceTwiceInARow) {
  EXPECT_EQ(cubesolve::RandomScramble(42), cubesolve::RandomScramble(42));
  EXPECT_NE(cubesolve::RandomScramble(42), cubesolve::RandomScramble(43));
  for (uint64_t seed = 0; seed < 100; ++seed) {
    const auto moves = cubesolve::RandomScramble(seed);
    ASSERT_EQ(moves.size(), 25u);
    for (size_t i = 1; i < moves.size(); ++i) ASSERT_NE(moves[i].face, moves[i - 1].face);
    // Written as a scrambler writes it, it reads back as the same moves.
    ASSERT_EQ(scramble::Read(notation::Print(moves, notation::kScramblerHold)).moves, moves);
  }
}

// The move sequence is the move lines joined; replaying it from the front
// solves the cube, also where the text has orientation lines.
TEST(Moves, ReplayingTheSequenceSolvesTheCube) {
  int withOrientation = 0;
  for (uint64_t seed = 0; seed < 500; ++seed) {
    const Grid start = scramble::ScrambledCube(cubesolve::RandomScramble(seed));
    const cubesolve::Report report = cubesolve::SolveGrid(start);
    ASSERT_TRUE(report.solved) << seed;
    withOrientation += report.text.find("Turn ") != std::string::npos;
    Grid g = start;
    for (const std::string& move : report.moves) ASSERT_TRUE(turns::TurnToken(g, move)) << move;
    ASSERT_EQ(g, SolvedGrid()) << seed;
  }
  EXPECT_GT(withOrientation, 400);
}

TEST(Json, ParsesAndCarriesTheResult) {
  const cubesolve::Report solved = cubesolve::SolveGrid(Scrambled("F R2 U'"));
  const JsonValue ok = ParseJson(cubesolve::FormatJson(solved));
  EXPECT_TRUE(ok.Find("valid")->boolean);
  EXPECT_TRUE(ok.Find("solvable")->boolean);
  EXPECT_EQ(ok.Find("text")->string, solved.text);
  // Undoing F R2 U' takes U R2 F'. The teaching solution writes the half turn as two quarter
  // turns, which is why the count is 4 and not 3.
  EXPECT_EQ(ok.Find("moves")->string, "U R R F'");
  EXPECT_EQ(ok.Find("moveCount")->number, 4);
  EXPECT_TRUE(ok.Find("diagnosis")->Find("broken")->array.empty());

  Grid flipped = SolvedGrid();
  // Turns the top front edge over. All the pieces still exist, so the cube stays valid and only
  // solvable becomes false.
  std::swap(flipped[TOP][7], flipped[FRONT][1]);
  const JsonValue bad = ParseJson(cubesolve::FormatJson(cubesolve::SolveGrid(flipped)));
  EXPECT_TRUE(bad.Find("valid")->boolean);
  EXPECT_FALSE(bad.Find("solvable")->boolean);
  ASSERT_EQ(bad.Find("diagnosis")->Find("broken")->array.size(), 1u);
  EXPECT_EQ(bad.Find("diagnosis")->Find("broken")->array[0].string, "flippedEdge");
  EXPECT_EQ(bad.Find("exitCode")->number, 4);

  EXPECT_EQ(cubesolve::JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
}

// Every way of holding a solved or scrambled cube but the standard one is
// told how to hold it, and nothing is said about its pieces, which are fine
// in the frame the centres give.
TEST(HeldAnotherWay, EveryRotationIsToldHowToHoldItAndNothingAboutPieces) {
  std::vector<Grid> cubes = {SolvedGrid()};
  for (uint64_t seed = 1; seed <= 20; ++seed)
    cubes.push_back(scramble::ScrambledCube(cubesolve::RandomScramble(seed)));
  const char* const kPieceWords[] = {"edge",  "corner",  "piece",  "flip",
                                     "twist", "swapped", "mirror", "parity"};
  const auto& rotations = whole_cube::AllRotations();
  for (size_t c = 0; c < cubes.size(); ++c)
    for (size_t k = 0; k < rotations.size(); ++k) {
      SCOPED_TRACE("cube " + std::to_string(c) + ", rotation " + std::to_string(k));
      const Grid held = whole_cube::Rotate(cubes[c], rotations[k]);
      const cubesolve::Report report = cubesolve::SolveGrid(held);
      if (k == 0) {  // the identity: the cube as it is
        EXPECT_TRUE(report.solved);
        continue;
      }
      EXPECT_EQ(report.exitCode, cubesolve::kUnsolvable);
      int green = -1, yellow = -1;
      for (int f = 0; f < 6; ++f) {
        if (held[f][4] == GREEN) green = f;
        if (held[f][4] == YELLOW) yellow = f;
      }
      const std::string where = std::string("(the GREEN centre is on the ") +
                                notation::kFaceNames[green] + " face, the YELLOW one on the " +
                                notation::kFaceNames[yellow] + " face)";
      EXPECT_NE(report.error.find(where), std::string::npos) << report.error;
      EXPECT_NE(report.error.find("hold it with GREEN in front and YELLOW on top"),
                std::string::npos);
      for (const char* word : kPieceWords)
        EXPECT_EQ(report.error.find(word), std::string::npos) << word << ": " << report.error;
      const JsonValue json = ParseJson(cubesolve::FormatJson(report));
      const JsonValue* d = json.Find("diagnosis");
      EXPECT_TRUE(d->Find("broken")->array.empty());
      EXPECT_TRUE(d->Find("mirroredCorners")->array.empty());
      // The details are those of the cube held the standard way.
      const Diagnosis standard = Diagnose(cubes[c]);
      EXPECT_EQ(d->Find("flippedEdges")->number, standard.flippedEdges);
      EXPECT_EQ(d->Find("cornerTwist")->number, 0);
      EXPECT_EQ(d->Find("cornerParityOdd")->boolean, standard.cornerParityOdd);
      EXPECT_EQ(d->Find("edgeParityOdd")->boolean, standard.edgeParityOdd);
      EXPECT_TRUE(d->Find("centresTurned")->boolean);
      EXPECT_EQ(d->Find("greenCentre")->string, notation::kFaceNames[green]);
    }
}

TEST(HeldAnotherWay, CentresNoWayOfHoldingExplainsSayNothingAboutPieces) {
  Grid mirrored = SolvedGrid();
  // Exchanging two opposite centres gives the mirror image of the scheme, and no rotation of a
  // cube moves only those two.
  std::swap(mirrored[LEFT][4], mirrored[RIGHT][4]);
  std::swap(mirrored[TOP][7], mirrored[FRONT][1]);  // and a flipped edge, not judged
  const cubesolve::Report report = cubesolve::SolveGrid(mirrored);
  EXPECT_EQ(report.exitCode, cubesolve::kUnsolvable);
  EXPECT_EQ(report.error,
            "unsolvable cube: the centres are not in the standard scheme (Front GREEN, Right "
            "ORANGE, Back BLUE, Left RED, Top YELLOW, Bottom WHITE): Right shows RED, Left shows "
            "ORANGE, and no way of holding the cube brings them to it");
  // The edge turned over above is not listed: without a frame given by the centres there is
  // nothing to judge the pieces against.
  EXPECT_TRUE(report.diagnosis.broken.empty());
  EXPECT_FALSE(report.diagnosis.centresTurned);
}

TEST(Run, AStreamThatFailsToReadIsUnreadableInput) {
  // A buffer whose every read fails, as a directory or a closed descriptor does.
  struct Failing : std::streambuf {
    // Throwing is what sets a failed read apart from the end of the input. Returning eof would
    // look like an empty stream and lead to a complaint about missing letters.
    int_type underflow() override { throw std::runtime_error("read"); }
  } failing;
  std::istream in(&failing);
  std::ostringstream out, err;
  EXPECT_EQ(cubesolve::Run({"-"}, in, out, err, cubesolve::StandardFormats()), 2);
  // A plain stream buffer gives no cause, so the message ends without one.
  EXPECT_EQ(err.str(), "cubesolve: cannot read standard input\n");

  // The descriptor reader says why.
  const int directory = ::open(::testing::TempDir().c_str(), O_RDONLY);
  // Opening a directory read-only succeeds; it is the first read that fails, with EISDIR. The
  // buffer keeps that number in error(), and the message takes its reason from there.
  ASSERT_GE(directory, 0);
  cubesolve::DescriptorInput buffer(directory);
  std::istream fromDirectory(&buffer);
  std::ostringstream out2, err2;
  EXPECT_EQ(
      cubesolve::Run({"--json", "-"}, fromDirectory, out2, err2, cubesolve::StandardFormats()), 2);
  ::close(directory);
  EXPECT_EQ(err2.str(), "cubesolve: cannot read standard input: Is a directory\n");
  EXPECT_EQ(buffer.error(), EISDIR);
  EXPECT_EQ(ParseJson(out2.str()).Find("exitCode")->number, 2);
}

TEST(Escaped, PrintableAsciiStaysEverythingElseIsHex) {
  // The zero byte needs an explicit length, since a string made from the bare literal would be
  // empty. 0x7f is the first value after printable ASCII, and the two bytes of one UTF-8 character
  // are escaped separately.
  const struct {
    std::string text;
    size_t limit;
    const char* shown;
  } cases[] = {
      {"F R'", 10, "F R'"},
      {"\x1b[2J", 10, "\\x1b[2J"},
      {"a\nb", 10, "a\\x0ab"},
      {"back\\slash", 20, "back\\\\slash"},
      {"\xc3\xa9", 10, "\\xc3\\xa9"},
      {"abcdef", 3, "abc..."},
      {std::string("\0", 1), 5, "\\x00"},
      {"\x7f", 5, "\\x7f"},
  };
  for (const auto& c : cases) EXPECT_EQ(cubesolve::Escaped(c.text, c.limit), c.shown) << c.shown;
}

// No input makes the command crash or hang: random byte strings and
// shuffled stickers end with one of the documented exit codes.
TEST(Run, AnyInputEndsWithADocumentedCode) {
  // The fixed seed gives the same 1500 inputs on each run, so a failing one can be found again.
  RandomSource random(77);
  const auto formats = cubesolve::StandardFormats();
  const std::string letters = cubesolve::ToColourLetters(Scrambled("F R U"));
  for (int i = 0; i < 1500; ++i) {
    std::string input;
    if (i % 3 == 0) {
      // Lengths run from 0 to 69: empty input is included, and so are strings longer than the 54
      // letters of a cube.
      const int n = random.Below(70);
      for (int k = 0; k < n; ++k) input += static_cast<char>(random.Below(256));
    } else {
      input = letters;
      // Position k trades with one from k to 53, so the offset must stay below 54 - k. The letters
      // are only moved about, which keeps nine of each colour and lets the input past the colour
      // count.
      for (int k = 0; k < 53; ++k) std::swap(input[k], input[k + random.Below(54 - k)]);
    }
    // Byte strings go to each reader in turn, shuffled stickers to the solver.
    std::vector<std::vector<std::string>> modes = {
        {"-"}, {"--facelets", "-"}, {"--scramble", "-"}, {"--json", "-"}};
    // Byte strings come at i = 0, 3, 6, 9, so (i / 3) % 4 gives modes 0, 1, 2, 3 and then starts
    // again.
    const std::vector<std::string>& args = i % 3 == 0 ? modes[(i / 3) % 4] : modes[3];
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = cubesolve::Run(args, in, out, err, formats);
    // Code 1, for output that cannot be written, and code 5, for a --short limit that is too low,
    // cannot come up here and are left out.
    ASSERT_TRUE(code == 0 || code == 2 || code == 3 || code == 4) << code;
    if (code != 0) {
      const std::string e = err.str();
      ASSERT_EQ(e.find('\n'), e.size() - 1) << e;  // one line
    }
  }
}

struct RunResult {
  int code;
  std::string out, err;
};

// Calls Run inside the test process, with string streams and an empty standard input, so cubes
// have to be given in the arguments.
RunResult RunCli(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = cubesolve::Run(args, in, out, err, cubesolve::StandardFormats());
  return {code, out.str(), err.str()};
}

TEST(Short, PrintsOneLineOfStandardNotationThatSolves) {
  // The scrambler's R U2 F' are the app's L D2 F'.
  const RunResult three = RunCli({"--short", "--scramble", "R U2 F'"});
  EXPECT_EQ(three.code, 0);
  EXPECT_EQ(three.out, "F D2 L'\n");  // the only three-move solution
  // A URFDLB string of a random cube: at most 21 moves, and 20 when asked.
  const Grid grid = Scrambled("L D2 R' L' B F L' B F' U' L R' U2 D2 L2 D B2 D2 L' R L D2 L' F' U2");
  for (const std::string max : {"21", "20"}) {
    const RunResult r = RunCli({"--short", "--max-length", max, "--facelets", ToFacelets(grid)});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.out.back(), '\n');
    const std::string line = r.out.substr(0, r.out.size() - 1);
    EXPECT_LE(std::count(line.begin(), line.end(), ' ') + 1, std::stoi(max)) << line;
    EXPECT_EQ(Turned(grid, line), SolvedGrid()) << line;
  }
}

TEST(Short, JsonAddsTheShortSolution) {
  // As the scrambler writes the app's F R2 U'.
  const RunResult r = RunCli({"--short", "--json", "--budget-ms", "5", "--scramble", "F L2 D'"});
  ASSERT_EQ(r.code, 0);
  const JsonValue json = ParseJson(r.out);
  EXPECT_EQ(json.Find("short")->string, "U R2 F'");
  EXPECT_EQ(json.Find("shortLength")->number, 3);
  EXPECT_EQ(json.Find("moves")->string, "U R R F'");  // the teaching solution stays
  EXPECT_EQ(RunCli({"--json", "--scramble", "F"}).out.find("short"), std::string::npos);
}

TEST(Short, ACubeHeldAnotherWayGetsItsShortSolution) {
  // The facelet string of the solved cube held with Right in front: the
  // teaching solver asks for it to be entered again, --short solves it as held.
  const std::string held = "UUUUUUUUUBBBBBBBBBRRRRRRRRRDDDDDDDDDFFFFFFFFFLLLLLLLLL";
  EXPECT_EQ(RunCli({"--facelets", held}).code, 4);
  const RunResult r = RunCli({"--short", "--facelets", held});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "\n");  // nothing to turn
  // Turned as held, it is solved by the inverse turns of its faces as held.
  const Grid turned = Turned(*ParseFacelets(held).value, "R U2");
  const RunResult back = RunCli({"--short", "--facelets", ToFacelets(turned)});
  EXPECT_EQ(back.code, 0) << back.err;
  EXPECT_EQ(back.out, "U2 R'\n");
}

TEST(Short, RefusalsAndBadOptions) {
  Grid flipped = SolvedGrid();
  std::swap(flipped[TOP][7], flipped[FRONT][1]);
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;  // the start of the one-line message
  };
  // The limit 41 is refused with the same message as "x", so the range is checked along with the
  // form. Five turns that cannot be undone in four end with code 5, which is kept apart from the 4
  // of an unsolvable cube.
  const std::vector<Case> cases = {
      {{"--short", "--facelets", ToFacelets(flipped)},
       4,
       "cubesolve: unsolvable cube: an edge is flipped"},
      {{"--short", "--max-length", "4", "--scramble", "R U F D L"},
       5,
       "cubesolve: no solution of at most 4 moves exists"},
      {{"--short", "--max-length", "x", "--random"},
       2,
       "cubesolve: --max-length needs a whole number"},
      {{"--short", "--max-length", "41", "--random"},
       2,
       "cubesolve: --max-length needs a whole number"},
      {{"--short", "--budget-ms", "-1", "--random"},
       2,
       "cubesolve: --budget-ms needs a whole number"},
      {{"--short", "--max-length"}, 2, "cubesolve: --max-length needs a value"},
      {{"--short", "--moves", "--random"}, 2, "cubesolve: --short prints its own solution"},
      {{"--max-length", "20", "--random"},
       2,
       "cubesolve: --max-length and --budget-ms go with --short"},
  };
  for (const Case& c : cases) {
    const RunResult r = RunCli(c.args);
    // The second argument labels the row, so every row needs at least two.
    EXPECT_EQ(r.code, c.code) << c.args[1] << ": " << r.err;
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // With --json a refusal still writes the object.
  const RunResult json =
      RunCli({"--short", "--json", "--max-length", "4", "--scramble", "R U F D L"});
  EXPECT_EQ(json.code, 5);
  // The key is present with a null value, so a reader of the object can look it up whether or not
  // a solution was found.
  EXPECT_TRUE(ParseJson(json.out).Find("shortLength")->IsNull());
}

TEST(ScrambleRandom, PrintsTheSeededScrambleAloneAndScrambleTakesIt) {
  const shortsolve::ShortSolver solver;
  RandomSource random(5);
  const shortsolve::RandomStateScramble made = shortsolve::MakeRandomStateScramble(solver, random);
  const RunResult seeded = RunCli({"--scramble-random", "--seed", "5"});
  EXPECT_EQ(seeded.code, 0) << seeded.err;
  EXPECT_EQ(seeded.out, made.text + "\n");
  EXPECT_EQ(seeded.err, "");
  // Without a seed the one used is told, and gives the same scramble again.
  const RunResult fresh = RunCli({"--scramble-random"});
  EXPECT_EQ(fresh.code, 0) << fresh.err;
  const std::string told = "cubesolve: random-state scramble (--seed ";
  ASSERT_EQ(fresh.err.rfind(told, 0), 0u) << fresh.err;
  const std::string seed = fresh.err.substr(told.size(), fresh.err.find(')') - told.size());
  EXPECT_EQ(RunCli({"--scramble-random", "--seed=" + seed}).out, fresh.out);
  // --scramble reads it back (half turns and primes included, the cube held
  // White on top) as the cube it was made from.
  const RunResult read = RunCli({"--json", "--scramble", made.text});
  EXPECT_EQ(read.code, 0) << read.err;
  EXPECT_EQ(ParseJson(read.out).Find("facelets")->string, ToFacelets(made.cube));
}

TEST(ScrambleRandom, GoesWithSeedAlone) {
  const std::vector<std::vector<std::string>> refused = {
      {"--scramble-random", "--json"},
      {"--scramble-random", "--short"},
      {"--scramble-random", "--max-length", "20"},
      {"--scramble-random", "--random"},
      {"--scramble-random", "--scramble", "R"},
      {"--scramble-random=5"},
  };
  for (const std::vector<std::string>& args : refused) {
    const RunResult r = RunCli(args);
    EXPECT_EQ(r.code, 2) << args.back();
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(r.out.find("{") == 0 ? "" : r.out, "") << args.back();
  }
  EXPECT_EQ(RunCli({"--seed", "3", "--scramble", "R"}).err,
            "cubesolve: --seed goes with --random or --scramble-random\n");
}

RunResult RunBatch(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = cubesolve::Run(args, in, out, err, cubesolve::StandardFormats());
  return {code, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

TEST(ShortBatch, OneSolutionALineForEveryCube) {
  // Facelet strings and colour letters mixed, blank lines skipped; every
  // cube that has a solution gets it, every other an empty line and a
  // message naming its line. The exit status is the first failure's.
  RandomSource random(77);
  std::vector<Grid> grids;
  for (int i = 0; i < 6; ++i) grids.push_back(scramble::ScrambledCube(cubesolve::RandomScramble(random.Next64())));
  Grid flipped = SolvedGrid();
  std::swap(flipped[TOP][7], flipped[FRONT][1]);
  const std::string input = ToFacelets(grids[0]) + "\n" + cubesolve::ToColourLetters(grids[1]) +
                            "\n\n   \n" + ToFacelets(grids[2]) + "\r\n" + "not a cube\n" +
                            cubesolve::ToColourLetters(flipped) + "\n" + ToFacelets(grids[3]) +
                            "\n" + ToFacelets(SolvedGrid()) + "\n" + ToFacelets(grids[4]);
  for (const std::string max : {"21", "20"}) {
    const RunResult r = RunBatch({"--short", "--batch", "--max-length", max}, input);
    EXPECT_EQ(r.code, 2) << r.err;  // the first failure: bad input, before the flipped edge
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 8u) << r.out;
    const std::vector<const Grid*> cubes = {&grids[0], &grids[1], &grids[2], nullptr,
                                            nullptr,   &grids[3], nullptr,   &grids[4]};
    for (size_t i = 0; i < lines.size(); ++i) {
      if (cubes[i] == nullptr) {
        EXPECT_EQ(lines[i], "") << i;
        continue;
      }
      EXPECT_LE(std::count(lines[i].begin(), lines[i].end(), ' ') + 1, std::stoi(max));
      EXPECT_EQ(Turned(*cubes[i], lines[i]), SolvedGrid()) << i << ": " << lines[i];
    }
    const std::vector<std::string> errors = Lines(r.err);
    ASSERT_EQ(errors.size(), 2u) << r.err;
    EXPECT_EQ(errors[0].rfind("cubesolve: line 6: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("cubesolve: line 7: unsolvable cube: an edge is flipped", 0), 0u)
        << errors[1];
  }
  // All solved: status 0; an empty input: no output.
  const RunResult all = RunBatch({"--short", "--batch"}, ToFacelets(grids[5]) + "\n");
  EXPECT_EQ(all.code, 0) << all.err;
  EXPECT_EQ(Turned(grids[5], Lines(all.out).at(0)), SolvedGrid());
  const RunResult none = RunBatch({"--short", "--batch"}, "");
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(none.out, "");
}

TEST(ShortBatch, LimitsApplyToEachCubeAndBadUseIsRefused) {
  // A limit no cube meets fails each; a line far too long is refused
  // without reading it all.
  const std::string cube = ToFacelets(Scrambled("R U F D L"));
  const RunResult tight = RunBatch({"--short", "--batch", "--max-length", "4"}, cube + "\n" + cube);
  EXPECT_EQ(tight.code, 5);
  EXPECT_EQ(tight.out, "\n\n");
  EXPECT_EQ(Lines(tight.err).size(), 2u);
  const RunResult longLine =
      RunBatch({"--short", "--batch"}, std::string(100000, 'U') + "\n" + cube + "\n");
  EXPECT_EQ(longLine.code, 2);
  EXPECT_EQ(Lines(longLine.out).size(), 2u);
  EXPECT_NE(longLine.err.find("line 1: the line is longer than"), std::string::npos);
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"--batch"}, "cubesolve: --batch goes with --short"},
      {{"--short", "--batch", "--facelets", cube}, "cubesolve: --batch reads its cubes from"},
      {{"--short", "--batch", "--json"}, "cubesolve: --batch prints one solution a line"},
  };
  for (const Case& c : cases) {
    const RunResult r = RunBatch(c.args, cube);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
    // (Asked for JSON, the refusal is written as JSON too.)
    if (c.args.back() != "--json") {
      EXPECT_EQ(r.out, "");
    }
  }
}

}  // namespace
