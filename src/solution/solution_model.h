// SolutionModel: the solution that the solution scene shows, read and built
// once per scene and shared by every view of it (the steps, the list, the 3D
// player). It never draws; the views draw it.
//
// Build reads the stored text (the preference "Solution") into the solution
// (solver/solution.h) and builds the plan once (solution/plan.h), on the
// cube the user entered: every step with the cube before and after each of
// its moves. When the entered cube is not the one the solution solves
// (nothing entered in this run, or another cube), the plan is built on the
// cube it solves instead (solution/starting_cube.h).
//
// Positions. The step-by-step walk visits every step of every set in plan
// order; an already-solved set counts as one position (step 0). A Position
// names one of them; Positions() lists them all, so a stored position can be
// checked against the plan it belongs to before it is used.
//
// Held pose. Each step is seen from one side: the user holds the cube with
// the top face up and the face named by the step's side towards them; the
// step's pose gives the colours of those two faces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/solution_place.h"
#include "cube/grid.h"
#include "cube3d/player_track.h"
#include "solution/plan.h"
#include "solver/solution.h"

namespace solution {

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
    Unreadable,  // the stored text is no solution the solver writes for a real cube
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

  // The stored text, and the solution read from it (when ready()).
  std::string text;
  method::Solution solution;
  // The plan; set when ready().
  std::optional<Instructions> instructions;
  // The cube the plan starts from, and whether it is the entered one.
  Grid start{};
  bool startIsCaptured = false;
  // The cube after the whole plan (solved for a solution of a real cube).
  Grid finish{};
  // The step at a position; null for a position the plan does not have (an
  // already-solved set has no step, also at step 0).
  const Instructions::Sets::Steps* StepAt(Position position) const;
  // Every move of set `set` that is a move token, in order, across its
  // steps; empty for a set out of range.
  std::vector<const MoveFrame*> MovesOfSet(int set) const;
  // Every position of the walk in order; empty when not ready().
  std::vector<Position> Positions() const;
  // Whether the walk has this position.
  bool Has(Position position) const;

 private:
  Status status_ = Status::NotBuilt;
  int builds_ = 0;
};

// Whether `place` is a step of the solution stored now: its set and step
// are a position of the walk, the `number`-th of `count`. Builds the plan
// quietly (no log lines); false when no readable solution is stored.
bool PlaceAgrees(const solution_place::Place& place);

}  // namespace solution
