/*
 * Replays a solution on one working cube and records what the views draw. Sets run in order, and
 * each step picks up the cube its predecessor left, so the snapshots form an unbroken chain from
 * the start to `finish`.
 */
#include "solution/plan.h"

#include "cube/my_cube.h"
#include "cube/turns.h"

Instructions::Instructions(const method::Solution& solution, const Grid& start) {
  Grid working = start;
  MyCube viewer(start);  // makes the views from a side; it is never turned
  sets.reserve(method::kSets);
  // Runs over the fixed set count, so a shorter solution still yields an entry for each set, with
  // the missing ones marked solved.
  for (int i = 0; i < method::kSets; ++i) {
    Sets& set = sets.emplace_back();
    set.name = method::kSetNames[static_cast<size_t>(i)];
    set.cube = working;
    if (static_cast<size_t>(i) >= solution.sets.size()) {
      set.alreadySolved = true;
      continue;
    }
    for (const method::Step& written : solution.sets[static_cast<size_t>(i)]) {
      if (!written.HasMoves()) continue;
      Sets::Steps& step = set.steps.emplace_back();
      step.side = written.side;
      step.orientation = notation::kFaceNames[static_cast<size_t>(written.side)];
      step.cube = working;
      step.pose = {working[TOP][4], working[static_cast<size_t>(written.side)][4]};
      const notation::Hold hold = notation::SideHold(written.side);
      step.moves.reserve(written.moves.size());
      for (const notation::Move& move : written.moves) {
        solution::MoveFrame& frame = step.moves.emplace_back();
        // `seen` is only for naming and pictures; the working cube must turn by `move`, which is
        // in its own frame.
        const notation::Move seen = notation::InHold(move, hold);
        frame.token = notation::TokenOf(seen);
        frame.code = notation::MoveCode(seen);
        frame.move = move;
        frame.before = working;
        // The view must be taken before the turn, since the picture shows the cube the move starts
        // from.
        frame.view = viewer.RotateCube(step.orientation, working);
        turns::Turn(working, move);
        frame.after = working;
        if (!step.rawSteps.empty()) step.rawSteps += ' ';
        step.rawSteps += frame.token;
      }
      step.afterCube = working;
    }
    set.NumSteps = static_cast<int>(set.steps.size());
    set.alreadySolved = set.NumSteps == 0;
  }
  finish = working;
}
