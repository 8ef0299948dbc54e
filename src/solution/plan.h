// The solution plan: the 16 named sets of a solution (solver/solution.h),
// each a list of steps, where a step is one viewing side and a run of moves
// written relative to that side, with the cube before and after it and
// before and after each of its moves.
//
// The plan is built in one replay of the solution from its starting cube:
// every step of every set in order, every move turning the working cube
// once. Only steps with moves become steps of the plan; a set without any is
// already solved. The moves are the solution's, in the cube's own frame; a
// step shows them as the user holding its side towards them names them
// (notation::InHold with the side's hold).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube3d/player_track.h"
#include "solver/solution.h"

namespace solution {

// One move of a step, with the cube before and after it.
struct MoveFrame {
  std::string token;    // the move as the step names it, relative to its side ("F", "U'")
  int code = -1;        // its move code (the picture set, cube/move.h)
  notation::Move move;  // the move in the cube's own frame
  Grid before{};        // the cube before the move, in the cube's own frame
  Grid view{};          // `before` as seen from the step's side (MyCube::RotateCube)
  Grid after{};         // the cube after the move
};

}  // namespace solution

class Instructions {
 public:
  class Sets {
   public:
    class Steps {
     public:
      std::string orientation;  // "Front", "Right", "Back" or "Left"
      int side = FRONT;         // the same as a face index
      std::string rawSteps;     // the moves relative to `orientation`, single spaces
      Grid cube{};              // the working cube before the step
      Grid afterCube{};         // the working cube after the step
      // The colours of the face up and of the face towards the user (their
      // centres), which is all a 3D view needs to turn its model the same way.
      player::HeldPose pose;
      std::vector<solution::MoveFrame> moves;  // every move, in order
    };

    std::string name;
    std::vector<Steps> steps;  // NumSteps entries; empty when alreadySolved
    int NumSteps = 0;
    bool alreadySolved = false;
    Grid cube{};  // the working cube before the set
  };

  // The plan of a complete solution, replayed from `start`.
  Instructions(const method::Solution& solution, const Grid& start);

  std::vector<Sets> sets;  // 16 entries
  Grid finish{};           // the working cube after the whole plan
};
