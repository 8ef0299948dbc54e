#include "learn/practice_case.h"

#include <optional>

#include "cube/predicates.h"
#include "cube/turns.h"
#include "learn/course.h"
#include "learn/method_moves.h"
#include "solver/solver.h"

namespace learn {

namespace {

// The scramble of attempt `attempt` for `seed`: the solver's own random
// turns, from a source seeded by both.
Grid Scramble(uint64_t seed, int attempt) {
  MovesTest scrambler;
  scrambler.random.Seed(seed * 0x2545F4914F6CDD1Dull + static_cast<uint64_t>(attempt));
  scrambler.InitializeCube();
  scrambler.RandomMoves(kScrambleTurns);
  return scrambler.cube;
}

}  // namespace

PracticeCase MakeCase(int lesson, uint64_t seed) {
  const Lesson& stage = LessonOf(lesson);
  PracticeCase made;
  made.lesson = stage.number;
  made.seed = seed;
  // A scramble leaves the stage undone far more often than not (at worst,
  // for the last-layer lessons, about eleven times in twelve), so this ends
  // after a few attempts: every scramble is a real cube, which the solver
  // always solves.
  for (int attempt = 0;; ++attempt) {
    Grid cube = Scramble(seed, attempt);
    const std::optional<method::Solution> sets = SolveInSets(cube);
    if (!sets) continue;
    cube = turns::Turned(cube, TurnsOfSets(*sets, 0, stage.firstSet - 1));
    if (stage.done(cube)) continue;
    made.start = cube;
    made.methodTurns =
        UntilStageDone(stage.number, cube, TurnsOfSets(*sets, stage.firstSet, stage.lastSet));
    return made;
  }
}

PracticeCase MakeWholeCube(uint64_t seed) {
  PracticeCase made;
  made.lesson = 0;
  made.seed = seed;
  for (int attempt = 0;; ++attempt) {
    const Grid cube = Scramble(seed, attempt);
    const std::optional<method::Solution> sets = SolveInSets(cube);
    if (!sets || IsStep5Layer3Complete(cube)) continue;
    made.start = cube;
    made.methodTurns = TurnsOfSets(*sets, 0, method::kSets - 1);
    return made;
  }
}

}  // namespace learn
