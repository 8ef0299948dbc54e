// SolutionModel: the solution that the solution scene shows, read and built
// once per scene and shared by every view of it (the steps, the list, the 3D
// player). It never draws; the views draw it.
//
// Build reads the stored text (the preference "Solution"), cuts it into the
// 16 set texts, builds the plan once on the cube the user entered and keeps,
// for every step, the cube before and after each of its moves. When the
// entered cube is not the one the solution solves (nothing entered in this
// run, or another cube), the plan is shown on the cube it solves instead
// (solution/starting_cube.h).
//
// Positions. The step-by-step walk visits every step of every set in plan
// order; an already-solved set counts as one position (step 0). A Position
// names one of them; Positions() lists them all, so a stored position can be
// checked against the plan it belongs to before it is used.
//
// Held pose. Each step is seen from one side: the user holds the cube with
// the top face up and the face named by the step's side towards them. The
// pose gives the colours of those two faces (their centres), which is all a
// 3D view needs to turn its model the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cube/grid.h"
#include "cube3d/player_track.h"
#include "solution/plan.h"
#include "solution/plan_text.h"

namespace solution {

// One piece of a step's moves, with the cube before and after it.
struct MoveFrame {
  std::string token;  // the piece relative to the step's side, as the step holds it
  int code = -1;      // its move code (the picture set); -1 when the piece is no move
  Grid before{};      // the cube before the move, in the cube's own frame
  Grid view{};        // `before` as seen from the step's side (MyCube::RotateCube)
  Grid after{};       // the cube after the move; `before` when the piece is no move
};

// One step of the plan with every one of its moves.
struct StepMoves {
  std::string side;  // "Front", "Right", "Back" or "Left"
  player::HeldPose pose;
  Grid before{};                 // the step's `cube`
  Grid after{};                  // the step's `afterCube`
  std::vector<MoveFrame> moves;  // every non-empty piece of `rawSteps`, in order
};

// A position of the step-by-step walk.
struct Position {
  int set = 0;
  int step = 0;
  bool operator==(const Position&) const = default;
};

class SolutionModel {
 public:
  enum class Status {
    NotBuilt,
    Solution,    // the plan is there
    Missing,     // no solution is stored (or an empty one)
    Unreadable,  // the stored text does not follow the solver's layout
  };

  // Reads the stored solution and builds everything anew. `captured` is the
  // grid the user entered (Data.originalCube), when there is a global
  // object. Logs "No solution is stored", "The stored solution cannot be
  // read: <why>", or, when the entered cube is not the solution's, "The
  // entered cube does not match the stored solution; it is shown on the cube
  // that the solution solves".
  Status Build(const std::optional<Grid>& captured);
  // Build, unless built already.
  Status Ensure(const std::optional<Grid>& captured);

  Status status() const { return status_; }
  bool ready() const { return status_ == Status::Solution; }
  // How many times the plan has been built; a view that keeps indices into
  // the model compares it to see whether they still hold.
  int builds() const { return builds_; }

  // The stored text and its set texts (testString, steps, n, Steps).
  SolutionSets texts;
  // The plan; set when ready().
  std::optional<Instructions> instructions;
  // The cube the plan starts from, and whether it is the entered one.
  Grid start{};
  bool startIsCaptured = false;
  // The cube after the whole plan (solved for a solution of a real cube).
  Grid finish{};
  // Every step with its moves: stepMoves[set][step], as the plan's steps.
  std::vector<std::vector<StepMoves>> stepMoves;

  // The step at a position; null for a position the plan does not have (an
  // already-solved set has no step, also at step 0).
  const StepMoves* StepAt(Position position) const;
  // Every move of set `set` that is a move token, in order, across its
  // steps; empty for a set out of range.
  std::vector<const MoveFrame*> MovesOfSet(int set) const;
  // Every position of the walk in order; empty when not ready().
  std::vector<Position> Positions() const;
  // Whether the walk has this position.
  bool Has(Position position) const;

 private:
  void Frame();

  Status status_ = Status::NotBuilt;
  int builds_ = 0;
};

}  // namespace solution
