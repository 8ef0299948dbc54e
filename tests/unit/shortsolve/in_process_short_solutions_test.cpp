// The short solver run in process (the headless ShortSolutionService): an
// answer is handed out once, only when taken; held answers wait; an
// unavailable solver answers so; every refusal carries the solver's word.
#include <gtest/gtest.h>

#include <string>

#include "cube/grid.h"
#include "cube/turns.h"
#include "cube/scramble.h"
#include "shortsolve/in_process_short_solutions.h"
#include "shortsolve/random_state_scramble.h"

namespace {

using shortsolve::InProcessShortSolutions;
using engine::ShortSolutionAnswer;
using engine::ShortSolutionRequest;
using Kind = ShortSolutionAnswer::Kind;

// Flattens the grid face by face: facelet 22 is sticker 22 % 9 = 4 of face 22 / 9 = 2.
ShortSolutionRequest RequestFor(const Grid& grid, int maxLength = 21) {
  ShortSolutionRequest request;
  for (size_t i = 0; i < 54; ++i) request.facelets[i] = grid[i / 9][i % 9];
  request.maxLength = maxLength;
  return request;
}

// The solved cube turned clockwise by the faces named, in order.
Grid Turned(std::initializer_list<int> faces) {
  Grid grid = SolvedGrid();
  for (int face : faces) turns::Turn(grid, face, false);
  return grid;
}

TEST(InProcessShortSolutions, AnAnswerIsWorkedOutWhenTakenAndHandedOutOnce) {
  InProcessShortSolutions solutions;
  // Three turns with a limit of three: the answer has to undo them in reverse order, each turned
  // the other way, which gives F' U' R'.
  const int first = solutions.Request(RequestFor(Turned({RIGHT, TOP, FRONT}), 3));
  const int second = solutions.Request(RequestFor(SolvedGrid()));
  // Ids are positive, which leaves 0 free as an id that never names a request; Take(0) below
  // relies on it.
  EXPECT_GT(first, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(solutions.pending(), 2);
  EXPECT_EQ(solutions.prepares(), 2);  // a request prepares the solver

  const std::optional<ShortSolutionAnswer> answer = solutions.Take(first);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->kind, Kind::kSolution);
  EXPECT_EQ(answer->moves, "F' U' R'");  // the one solution of three moves
  EXPECT_EQ(answer->length, 3);
  // The first Take used the request up, so the same id now gives nothing and just the second
  // request is still pending.
  EXPECT_FALSE(solutions.Take(first).has_value());
  EXPECT_EQ(solutions.pending(), 1);

  const std::optional<ShortSolutionAnswer> solved = solutions.Take(second);
  ASSERT_TRUE(solved.has_value());
  EXPECT_EQ(solved->kind, Kind::kSolution);
  // An already solved cube is a solution of no moves, not a refusal, so callers must tell the two
  // apart by kind and not by empty moves.
  EXPECT_EQ(solved->moves, "");
  EXPECT_EQ(solved->length, 0);

  EXPECT_FALSE(solutions.Take(0).has_value());
  EXPECT_FALSE(solutions.Take(999).has_value());
  // The log of requests outlives the answers: both are still listed after being taken, in the
  // order they were made.
  ASSERT_EQ(solutions.requests().size(), 2u);
  EXPECT_EQ(solutions.requests()[0].maxLength, 3);
}

TEST(InProcessShortSolutions, HeldAnswersWaitAndAnUnavailableSolverSaysSo) {
  InProcessShortSolutions solutions;
  const int id = solutions.Request(RequestFor(Turned({FRONT})));
  solutions.Hold(true);
  // Taking while held gives nothing but does not use up the request, so the same id can be taken
  // after the hold ends.
  EXPECT_FALSE(solutions.Take(id).has_value());
  EXPECT_EQ(solutions.pending(), 1);
  // The request was made while the solver was available. What counts is the state when the answer
  // is taken, so it still comes back as unavailable.
  solutions.SetUnavailable(true, "no worker");
  solutions.Hold(false);
  const std::optional<ShortSolutionAnswer> answer = solutions.Take(id);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->kind, Kind::kUnavailable);
  EXPECT_EQ(answer->reason, "no worker");

  // Unavailability is not lasting: the same object solves again once it is lifted, here for a new
  // request.
  solutions.SetUnavailable(false);
  const int again = solutions.Request(RequestFor(Turned({FRONT})));
  const std::optional<ShortSolutionAnswer> solved = solutions.Take(again);
  ASSERT_TRUE(solved.has_value());
  EXPECT_EQ(solved->kind, Kind::kSolution);
  EXPECT_EQ(solved->moves, "F'");
}

TEST(InProcessShortSolutions, RefusalsCarryTheSolversWord) {
  Grid flipped = SolvedGrid();
  // Both stickers belong to the same edge, so the count of each colour stays right and the refusal
  // has to come from the pieces, as "unsolvable".
  std::swap(flipped[FRONT][1], flipped[TOP][7]);  // one edge flipped in place
  Grid wrongColours = SolvedGrid();
  wrongColours[FRONT][0] = RED;  // ten Red stickers, eight Green
  Grid outOfRange = SolvedGrid();
  // A code outside the colours is reported with the same word as wrong colour counts, not as a
  // separate reason.
  outOfRange[TOP][0] = 17;
  struct Case {
    const char* name;
    Grid grid;
    int maxLength;
    const char* reason;
  };
  // The last cube is solvable, but its five turns cannot be undone in two moves, so that refusal
  // comes from the limit and not from the cube.
  const Case cases[] = {
      {"flipped edge", flipped, 21, "unsolvable"},
      {"impossible colours", wrongColours, 21, "impossibleColours"},
      {"no colour code", outOfRange, 21, "impossibleColours"},
      {"longer than allowed", Turned({RIGHT, TOP, FRONT, LEFT, BACK}), 2,
       "noSolutionWithinMaxLength"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, so that no request or setting carries over from the one before.
    InProcessShortSolutions solutions;
    const std::optional<ShortSolutionAnswer> answer =
        solutions.Take(solutions.Request(RequestFor(c.grid, c.maxLength)));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->kind, Kind::kRefused);
    EXPECT_EQ(answer->reason, c.reason);
    EXPECT_EQ(answer->moves, "");
  }
}

// A scramble asked for: the seeded one is the scramble maker's of that seed,
// answered like a solve (held, unavailable); unseeded ones differ.
TEST(InProcessShortSolutions, ScramblesOfASeedOrNew) {
  InProcessShortSolutions solutions;
  const int seeded = solutions.RequestScramble(99);
  const int fresh = solutions.RequestScramble(std::nullopt);
  const int other = solutions.RequestScramble(std::nullopt);
  EXPECT_EQ(solutions.pending(), 3);
  solutions.Hold(true);
  EXPECT_FALSE(solutions.Take(seeded).has_value());
  // The empty Take above left the scramble pending, so the seeded one can still be taken by its
  // id.
  solutions.Hold(false);
  const std::optional<ShortSolutionAnswer> answer = solutions.Take(seeded);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->kind, Kind::kScramble);
  // The expected scramble is made apart from the service, with its own solver and a source of the
  // same seed. The texts agree only if the service draws from a source freshly seeded with 99 and
  // its solver gives the same solution.
  RandomSource random(99);
  const shortsolve::RandomStateScramble made =
      shortsolve::MakeRandomStateScramble(shortsolve::ShortSolver(), random);
  EXPECT_EQ(answer->moves, made.text);
  EXPECT_EQ(answer->length, made.length);
  EXPECT_TRUE(scramble::Read(answer->moves).ok());
  EXPECT_NE(solutions.Take(fresh)->moves, solutions.Take(other)->moves);
  // The log keeps what was asked for: an unseeded request stays std::nullopt rather than showing a
  // seed chosen for it.
  EXPECT_EQ(solutions.scrambleRequests(),
            (std::vector<std::optional<uint64_t>>{99, std::nullopt, std::nullopt}));
  solutions.SetUnavailable(true, "gone");
  // Scramble requests follow the same switch as solves: an unavailable solver answers with its
  // reason even when a seed is given.
  const std::optional<ShortSolutionAnswer> none = solutions.Take(solutions.RequestScramble(1));
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->kind, Kind::kUnavailable);
  EXPECT_EQ(none->reason, "gone");
}

}  // namespace
