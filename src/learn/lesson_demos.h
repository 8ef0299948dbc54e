// What a lesson shows on the 3D cube: its goal, and every sequence of its
// stage played from a case that needs it.
//
// A demonstration is a cube set up from the solved one by fixed turns, so
// that the solver's moves for the stage on it are one of the stage's cases:
// what it plays are those moves (the very ones a solution shows), held the
// way the solution teaches them. The cube shows only the stickers that
// matter up to the lesson's stage (the white edges for the white cross, the
// whole first layer for the corners, ...); the others are grey
// (notation::kNoColour).
#pragma once

#include <string>
#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"
#include "cube3d/player_track.h"

namespace learn {

struct Demo {
  Grid start{};      // the case, with the stickers that do not matter grey
  int side = FRONT;  // the face held towards the user, Top up
  // The solver's turns for the stage, in the cube's own frame.
  std::vector<notation::Move> turns;
};

// Demonstrations of lesson `lesson` (1..7), 2 to 4 of them; none for a
// number that names no lesson.
int DemoCount(int lesson);
// Demonstration `index` (0-based) of `lesson`; an empty demo (the solved
// cube, no turns) for one that does not exist.
Demo DemoOf(int lesson, int index);

// The goal of `lesson`'s stage: the solved cube with the stickers that do
// not matter for it grey.
Grid GoalOf(int lesson);

// A track for the player: `turns` (the cube's frame) from `start`, held with
// `side` towards the user and Yellow up, each labelled as seen so.
player::Track TaughtTrack(const Grid& start, int side, const std::vector<notation::Move>& turns);

// `grid` with every sticker that does not matter up to `lesson`'s stage
// grey. Which stickers matter is read from the solved cube, so pass a grid
// before it is turned: the grey travels with the pieces.
Grid ShowOnlyStage(int lesson, const Grid& grid);

// Text key of a demonstration's caption: "Lesson<n>Case<k>", k from 1.
std::string DemoKey(int lesson, int index);

}  // namespace learn
