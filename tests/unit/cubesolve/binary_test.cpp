// The cubesolve executable: exit codes and one-line messages for every kind of
// bad input, standard input, and agreement of the three ways to give a cube.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cube/pieces.h"
#include "cube/move.h"
#include "cube/scramble.h"
#include "cube/turns.h"

namespace {

// Runs the built executable through a shell and judges it only by exit status, standard output and
// standard error. Each test prepares arguments and input, sends them through one helper that
// leaves the streams in temporary files, and compares what is read back. Expected cubes, facelet
// strings and JSON come from calling the library directly, so the binary is checked against the
// functions it should agree with. The helper reuses the same file names on each call, so one run
// must be over, and its result copied out, before the next begins.
struct Result {
  int code = -1;
  std::string out, err;
};

// Wraps a word in single quotes so that the shell passes its bytes on unchanged, newlines and
// escape bytes included. A single quote cannot stand inside such quotes, so each one closes them,
// adds an escaped quote and opens them again: U' becomes 'U'\'''.
std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Reads in binary so that bytes arrive exactly as written. A file that cannot be opened gives an
// empty string, not an error.
std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Where the binary's standard input comes from and its output goes, as shell
// redirections; empty for the test's own files.
struct Redirects {
  // Both strings reach the shell unquoted, because forms such as <&- must be interpreted by it. A
  // caller that puts a path in one has to quote the path itself.
  std::string in, out;
};

// Runs the real binary with `args` and `input` on standard input.
Result Cubesolve(const std::vector<std::string>& args, const std::string& input = "",
                 const Redirects& redirects = {}) {
  const std::string dir = ::testing::TempDir();
  // The process id keeps test processes that run at the same time from overwriting each other's
  // files.
  const std::string base = dir + "cubesolve_" + std::to_string(::getpid());
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the command reads it.
  std::ofstream(base + ".in", std::ios::binary) << input;
  // Empties what an earlier call left. With output redirected elsewhere the shell does not touch
  // this file, and the old text would otherwise be read back as this run's output.
  std::ofstream(base + ".out", std::ios::trunc);
  std::string command = Quote(CUBESOLVE_BINARY);
  // Joins part and word without a space between them, so "<" and a quoted path become one
  // redirection.
  const auto add = [&command](std::string_view part, const std::string& word) {
    command += ' ';
    command += part;
    command += word;
  };
  for (const auto& a : args) add("", Quote(a));
  if (redirects.in.empty())
    add("<", Quote(base + ".in"));
  else
    add("", redirects.in);
  if (redirects.out.empty())
    add(">", Quote(base + ".out"));
  else
    add("", redirects.out);
  add("2>", Quote(base + ".err"));
  const int status = std::system(command.c_str());
  Result r;
  // An exit status exists only if the shell ended normally; otherwise the code is -1, which no
  // test expects.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = Slurp(base + ".out");
  r.err = Slurp(base + ".err");
  return r;
}

std::string Letters(const Grid& g) {
  return cubesolve::ToColourLetters(g);
}

// Works on its own copy of the grid. Exchanging two stickers leaves every colour's count as it
// was, so the cubes made this way get past the colour count and reach the checks on pieces and
// centres.
Grid Swapped(Grid g, notation::Facelet a, notation::Facelet b) {
  std::swap(g[a.face][a.sticker], g[b.face][b.sticker]);
  return g;
}

const std::string kSolved = Letters(SolvedGrid());

// The expected codes fall into three groups: 2 for arguments or text that cannot be read as a
// cube, 3 for a wrong set of colours or pieces, 4 for a cube that reads well but cannot be solved
// as entered.
TEST(CubesolveBinary, BadInputTable) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int code;
    std::string message;  // part of the one stderr line
  };
  std::string badLetter = kSolved;
  // Index 9 is the first sticker of the second face, so the message must count from one and say
  // position 10, yet name the sticker Right 0.
  badLetter[9] = 'X';
  Grid twisted = SolvedGrid();  // top front-right corner turned once
  // The three colours of one corner each move on one place, so the corner is still a real piece
  // and only its orientation is wrong.
  twisted[TOP][8] = ORANGE, twisted[RIGHT][0] = GREEN, twisted[FRONT][2] = YELLOW;
  Grid centres = Swapped(SolvedGrid(), {FRONT, 4}, {BACK, 4});
  Grid tooMany = SolvedGrid();
  // One GREEN sticker becomes BLUE, which gives the 10 and 8 that the colour count row expects.
  tooMany[FRONT][0] = BLUE;
  // The piece rows depend on which stickers trade places. Front 1 with Right 3 turns the top front
  // edge into a second YELLOW-ORANGE and leaves GREEN-GREEN at Front 5/Right 3. Top 7 with Front 1
  // only flips one edge. In the swapped pieces row the Top 7 and Top 5 exchange is YELLOW for
  // YELLOW, so it is Front 1 with Right 1 that makes two whole edges change places.
  const std::vector<Case> cases = {
      {"no cube", {}, "", 2, "no cube given"},
      {"too few letters", {kSolved.substr(1)}, "", 2, "expected 54 colour letters, got 53"},
      {"too many letters", {kSolved + "G"}, "", 2, "expected 54 colour letters, got 55"},
      {"bad letter", {badLetter}, "", 2, "bad colour letter 'X' at position 10 (Right 0)"},
      {"bad byte", {"-"}, std::string("GG\xff"), 2, "bad colour letter '\\xff' at position 3"},
      {"empty stdin", {"-"}, "", 2, "expected 54 colour letters, got 0"},
      {"letters and dash", {"GGG", "-"}, "", 2, "give no letters with it"},
      {"unknown move", {"--scramble", "F R3 U"}, "", 2, "unknown move token 'R3' (move 2)"},
      {"lower-case move", {"--scramble", "F f"}, "", 2, "move 2, 'f', is a wide turn"},
      {"wide turn", {"--scramble", "Rw"}, "", 2, "move 1, 'Rw', is a wide turn"},
      {"rotation", {"--scramble", "R x2"}, "", 2, "move 2, 'x2', turns the whole cube"},
      {"slice move", {"--scramble", "M"}, "", 2, "move 1, 'M', turns a middle layer"},
      {"empty scramble", {"--scramble", " , "}, "", 2, "the scramble holds no move"},
      {"scramble without value", {"--scramble"}, "", 2, "--scramble needs a value"},
      {"facelet letter",
       {"--facelets", std::string(53, 'U') + "G"},
       "",
       2,
       "bad facelet letter 'G' at position 54 (B9, Back 8)"},
      {"facelet length", {"--facelets", "UUU"}, "", 2, "expected 54 facelet letters, got 3"},
      {"unknown option", {"--frobnicate"}, "", 2, "unknown option '--frobnicate'"},
      {"short option", {"-x"}, "", 2, "unknown option '-x'"},
      {"two cubes", {"--random", "--scramble", "F"}, "", 2, "give one cube only"},
      {"two formats", {"--json", "--moves", "--random"}, "", 2, "choose one output format"},
      {"seed without random", {"--seed", "4", kSolved}, "", 2, "--seed goes with --random"},
      {"bad seed", {"--random", "--seed", "4x"}, "", 2, "--seed needs a whole number"},
      {"colour count",
       {Letters(tooMany)},
       "",
       3,
       "BLUE appears 10 times, GREEN appears 8 times (every colour must appear 9 times)"},
      {"doubled edge",
       {Letters(Swapped(SolvedGrid(), {FRONT, 1}, {RIGHT, 3}))},
       "",
       3,
       "edge YELLOW-GREEN is missing; edge YELLOW-ORANGE appears twice; edge GREEN-ORANGE is "
       "missing; the edge at Front 5/Right 3 shows GREEN-GREEN, which no edge has"},
      {"doubled corner",
       {Letters(Swapped(SolvedGrid(), {LEFT, 2}, {RIGHT, 1}))},
       "",
       3,
       "corner GREEN-ORANGE-YELLOW appears twice"},
      {"flipped edge",
       {Letters(Swapped(SolvedGrid(), {TOP, 7}, {FRONT, 1}))},
       "",
       4,
       "unsolvable cube: an edge is flipped (1 edge flipped, an odd number)"},
      {"twisted corner", {Letters(twisted)}, "", 4, "a corner is twisted"},
      {"swapped pieces",
       {Letters(Swapped(Swapped(SolvedGrid(), {TOP, 7}, {TOP, 5}), {FRONT, 1}, {RIGHT, 1}))},
       "",
       4,
       "two pieces are swapped"},
      {"mirrored corner",
       {Letters(Swapped(SolvedGrid(), {RIGHT, 0}, {FRONT, 2}))},
       "",
       4,
       "the corner at Top 8/Right 0/Front 2 shows its colours in mirror order"},
      {"centres",
       {Letters(centres)},
       "",
       4,
       "the centres are not in the standard scheme (Front GREEN, Right ORANGE, Back BLUE, Left "
       "RED, Top YELLOW, Bottom WHITE): Front shows BLUE, Back shows GREEN"},
  };
  for (const Case& c : cases) {
    const Result r = Cubesolve(c.args, c.input);
    EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    EXPECT_EQ(r.err.rfind("cubesolve: ", 0), 0u) << c.name;
    // The first newline must also be the last character. On empty text both sides would be npos
    // and compare equal, so it is the prefix check before it that demands a message.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.name << ": one line: " << r.err;
    EXPECT_EQ(r.out, "") << c.name;
  }
}

TEST(CubesolveBinary, JsonIsWrittenAlsoForAFailingCube) {
  // The exchange flips the top front edge in place, the same cube as the flipped edge row of the
  // table.
  const Result r = Cubesolve({"--json", Letters(Swapped(SolvedGrid(), {TOP, 7}, {FRONT, 1}))});
  EXPECT_EQ(r.code, 4);
  EXPECT_NE(r.out.find("\"broken\":[\"flippedEdge\"]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"solvable\":false"), std::string::npos);
}

// Gives one cube as a scramble, as a facelet string and as colour letters, and expects the same
// solution text from all three. The second sequence is written with single clockwise turns only,
// the first with primes and half turns.
TEST(CubesolveBinary, FaceletsLettersAndScrambleAgree) {
  for (const std::string& text :
       {std::string("F R2 U' B L2 D F' R U2 L'"),
        std::string("F F F B R D D B B U R U F U D R L D L D U B U L U")}) {
    // The library applies the scramble here, so the two other forms describe the cube without the
    // binary having read the scramble.
    const Grid g = scramble::ScrambledCube(scramble::Read(text).moves);
    const Result byScramble = Cubesolve({"--scramble", text});
    const Result byFacelets = Cubesolve({"--facelets", cubesolve::ToFacelets(g)});
    const Result byLetters = Cubesolve({"-"}, Letters(g) + "\n");
    // The other two outputs are compared with this one, so the test stops if it failed.
    ASSERT_EQ(byScramble.code, 0) << byScramble.err;
    EXPECT_EQ(byFacelets.code, 0) << byFacelets.err;
    EXPECT_EQ(byLetters.code, 0) << byLetters.err;
    EXPECT_EQ(byFacelets.out, byScramble.out) << text;
    EXPECT_EQ(byLetters.out, byScramble.out) << text;
    EXPECT_EQ(byScramble.err, "");
  }
  const Result solved = Cubesolve({"--facelets", "-"}, cubesolve::ToFacelets(SolvedGrid()));
  EXPECT_EQ(solved.code, 0);
  // A solved cube still gets the step headings, here with only a blank line between the first two.
  EXPECT_EQ(solved.out.rfind("RightWhiteEdge\n\nBackWhiteEdge\n", 0), 0u) << solved.out;
}

TEST(CubesolveBinary, RandomWithSeedIsRepeatableAndSolves) {
  const Result a = Cubesolve({"--random", "--seed", "7", "--moves"});
  // Spells the option with an equals sign, so equal output also shows that both spellings are read
  // alike.
  const Result b = Cubesolve({"--random", "--seed=7", "--moves"});
  ASSERT_EQ(a.code, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(a.err, b.err);
  // The scramble is told on standard error, which keeps standard output to the moves alone.
  EXPECT_NE(a.err.find("random scramble (--seed 7): "), std::string::npos);
  // Without a seed the cube is not known beforehand, so only success can be checked.
  EXPECT_EQ(Cubesolve({"--random"}).code, 0);
  const Result help = Cubesolve({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--facelets"), std::string::npos);
}

// What cubesolve says it says: the output that cannot be written, input that
// cannot be read, bytes that would break the line, and the refusal in JSON.
TEST(CubesolveBinary, AWriteErrorIsAnError) {
  // The four runs write different things: a solution for a random cube, the help, a solution for
  // given letters, and a JSON refusal of 53 letters. On Linux every write to /dev/full fails for
  // lack of space.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--random", "--seed", "3"},
                                               {"--help"},
                                               {kSolved},
                                               {"--json", kSolved.substr(1)}}) {
    const Result r = Cubesolve(args, "", {"", ">/dev/full"});
    // The write error decides the status even for the last run, whose short cube would otherwise
    // end with 2.
    EXPECT_EQ(r.code, 1) << args[0] << ": " << r.err;
    // Looks for the line anywhere, since a run may put other lines on standard error as well, such
    // as the scramble chosen for a seed.
    EXPECT_NE(r.err.find("cubesolve: cannot write the output: No space left on device\n"),
              std::string::npos)
        << args[0] << ": " << r.err;
  }
}

TEST(CubesolveBinary, UnreadableInputSaysSo) {
  // A directory can be opened but not read, while <&- starts the binary with no standard input at
  // all; the two give different system errors.
  const struct {
    const char* name;
    std::string redirect, message;
  } cases[] = {
      {"a directory", std::string("<") + Quote(::testing::TempDir()),
       "cannot read standard input: Is a directory"},
      {"closed", "<&-", "cannot read standard input: Bad file descriptor"},
  };
  for (const auto& c : cases)
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-"}, {"--scramble", "-"}, {"--facelets", "-"}}) {
      // Each way of reading a cube from standard input is tried, as all of them must report the
      // failure and not take it for empty input.
      const Result r = Cubesolve(args, "", {c.redirect, ""});
      EXPECT_EQ(r.code, 2) << c.name;
      EXPECT_EQ(r.err, std::string("cubesolve: ") + c.message + "\n") << c.name;
    }
}

TEST(CubesolveBinary, AByteOrderMarkBeforeTheCubeIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  const Result plain = Cubesolve({"-"}, kSolved);
  const Result marked = Cubesolve({"-"}, bom + kSolved + "\n");
  EXPECT_EQ(marked.code, 0) << marked.err;
  EXPECT_EQ(marked.out, plain.out);
  EXPECT_EQ(Cubesolve({"--scramble", "-"}, bom + "F R").code, 0);
  EXPECT_EQ(Cubesolve({"--facelets", "-"}, bom + cubesolve::ToFacelets(SolvedGrid())).code, 0);
  // Only at the start: one later in the text is a bad byte like any other.
  const Result inside = Cubesolve({"-"}, kSolved.substr(0, 9) + bom + kSolved.substr(9));
  // The nine letters before the mark take positions 1 to 9, so its first byte is reported at 10.
  EXPECT_EQ(inside.code, 2);
  EXPECT_NE(inside.err.find("'\\xef' at position 10"), std::string::npos) << inside.err;
}

TEST(CubesolveBinary, BadBytesInArgumentsAreShownEscapedOnOneLine) {
  // A raw newline would split the message and an escape byte could drive the terminal, so both
  // must come out as hex. A backslash is doubled, which keeps a typed one apart from the start of
  // an escape.
  const struct {
    std::vector<std::string> args;
    std::string shown;
  } cases[] = {
      {{"--x\x1b[2J"}, "unknown option '--x\\x1b[2J'"},
      {{"-\x1b"}, "unknown option '-\\x1b'"},
      {{"--random", "--seed", "1\n2"}, "got '1\\x0a2'"},
      {{"--scramble", "F \x1b[31mR"}, "unknown move token '\\x1b[31'"},
      {{kSolved.substr(0, 4) + "\x1b" + kSolved.substr(5)}, "bad colour letter '\\x1b'"},
      {{"--frobnicate\\"}, "unknown option '--frobnicate\\\\'"},
  };
  for (const auto& c : cases) {
    const Result r = Cubesolve(c.args);
    EXPECT_EQ(r.code, 2) << c.shown;
    EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    // Leaves out the closing newline, the one control character allowed. Bytes from 0x80 up fail
    // whether char is signed or not: as negative numbers they are below 0x20, as positive ones
    // above 0x7e.
    for (char ch : r.err.substr(0, r.err.size() - 1))
      EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "raw byte " << int(ch) << " in " << c.shown;
  }
}

TEST(CubesolveBinary, JsonWritesItsRefusalAndHelpSaysSo) {
  // The option that is refused stands once after --json and once before it, so the JSON form may
  // not depend on the order of the arguments.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--json", "--frobnicate"},
                                               {"--frobnicate", "--json"},
                                               {"--json"},
                                               {"--json", "-"},
                                               {"--json", "--scramble", "F X"}}) {
    const Result r = Cubesolve(args);
    EXPECT_EQ(r.code, 2) << args.back();
    // The prefix is 11 characters long and the newline one more, hence 12: of "cubesolve: ab\n",
    // 14 characters, the 2 in "ab" remain.
    const std::string error = r.err.substr(11, r.err.size() - 12);  // without "cubesolve: "
    // The expected object is built from the message on standard error, so both streams must tell
    // the same reason. The checks that follow pin the object's shape without relying on the
    // formatter.
    EXPECT_EQ(r.out, cubesolve::FormatJsonRefusal(error));
    EXPECT_EQ(r.out.rfind("{\"error\":", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(",\"exitCode\":2}\n"), std::string::npos) << r.out;
  }
  EXPECT_NE(Cubesolve({"--help"}).out.find("for input that is refused (exit 2)"),
            std::string::npos);
}

TEST(CubesolveBinary, ACubeHeldAnotherWayIsToldHowToHoldIt) {
  // The solved cube turned so that Right is in front.
  const std::string held = "RRRRRRRRRGGGGGGGGGOOOOOOOOOBBBBBBBBBYYYYYYYYYWWWWWWWWW";
  // In this string Front is RED, Right GREEN and Top YELLOW, which is why the message names Right
  // and Top.
  const Result text = Cubesolve({held});
  EXPECT_EQ(text.code, 4);
  EXPECT_EQ(text.err,
            "cubesolve: unsolvable cube: the cube is held another way: its centres are the "
            "standard scheme turned as a whole (the GREEN centre is on the Right face, the "
            "YELLOW one on the Top face); hold it with GREEN in front and YELLOW on top and "
            "enter it again\n");
  const Result json = Cubesolve({"--json", held});
  // Nothing may be reported about the pieces: they are in order once the turned centres are taken
  // into account.
  EXPECT_NE(json.out.find("\"broken\":[],\"flippedEdges\":0"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"edgeParityOdd\":false"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"centresTurned\":true,\"greenCentre\":\"Right\""), std::string::npos)
      << json.out;
}

TEST(CubesolveBinary, ABatchOfCubesFromStandardInput) {
  // Many cubes through the real binary's standard input, one a line, and
  // back one solution a line that solves its cube.
  std::string input;
  // Kept in input order, so that output line i can be checked against cube i.
  std::vector<Grid> grids;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    grids.push_back(scramble::ScrambledCube(cubesolve::RandomScramble(seed)));
    // Odd seeds are written as facelets and even ones as colour letters, so the format has to be
    // recognised line by line.
    input += (seed % 2 ? cubesolve::ToFacelets(grids.back()) : Letters(grids.back())) + "\n";
  }
  const Result r = Cubesolve({"--short", "--batch", "--max-length", "20"}, input);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::istringstream lines(r.out);
  size_t i = 0;
  for (std::string line; std::getline(lines, line); ++i) {
    // Stops before the index runs past the cubes if there are too many lines; the count after the
    // loop catches too few.
    ASSERT_LT(i, grids.size());
    // The short solution is in the cube's own frame (Top up, Front in front).
    const notation::Reading moves = notation::Read(line, notation::kAppHold);
    ASSERT_TRUE(moves.ok()) << line;
    EXPECT_LE(moves.moves.size(), 20u);
    // Any sequence that solves the cube is accepted, since the test fixes the length limit but not
    // the moves.
    EXPECT_EQ(turns::Turned(grids[i], moves.moves), SolvedGrid()) << line;
  }
  EXPECT_EQ(i, grids.size());
}

}  // namespace
