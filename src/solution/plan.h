// The solution plan: 16 named sets, each a list of steps, where a step is one
// viewing side and a run of moves written relative to that side, with copies
// of the cube before and after it. Built from the set texts that
// SolutionSets::CreateSets cuts (solution/plan_text.h) and a working cube,
// which the build turns through the whole solution.
//
// Building never reads out of range, whatever the set texts hold. A set whose
// text is absent, or in which an orientation line is not followed by a move
// line, is built from what can be read and marked not `readable`; the plan is
// `readable` only when all 16 sets are. Set texts cut from a readable solution
// text always give a readable plan.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cube/grid.h"
#include "cube/my_cube.h"
#include "solution/plan_text.h"

class Instructions {
 public:
  class Sets {
   public:
    class Steps {
     public:
      // Keeps `orientation`; `rawSteps` becomes the conversion of the given
      // moves for `orientation`, trimmed, with runs of blanks between moves
      // narrowed to one space. Copies the cube's grid; does not turn it.
      Steps(const std::string& orientation, const std::string& rawSteps, const MyCube& myCube);

      std::string orientation;  // "Front", "Right", "Back" or "Left"
      std::string rawSteps;     // moves relative to `orientation`, single spaces
      Grid cube{};              // the working cube before the step
      Grid afterCube{};         // the working cube after the step

      // Replays the step on the working cube and keeps the result in `afterCube`.
      void PerformMoves(MyCube& myCube);
      void SetCube(const Grid& cube);
      static void CopyCube(const Grid& fromCube, Grid& toCube);
      static std::string ConvertSolution(const std::string& solution, const std::string& side) {
        return plan::ConvertSolution(solution, side);
      }
      // Rewrites four first-two-layer patterns into longer equivalent forms.
      static std::string Simplify(const std::string& solution);
    };

    // Builds set `i` from entry `i` of `subSteps`, replaying every step on
    // `myCube`.
    Sets(int i, const plan::SetTexts& subSteps, MyCube& myCube);

    std::string name;
    std::vector<Steps> steps;  // NumSteps entries; empty when alreadySolved
    int NumSteps = 0;
    bool alreadySolved = false;
    Grid cube{};  // the working cube before the set
    bool readable = true;

    // Lines whose trimmed text is neither empty nor an orientation line.
    static int GetNumberOfSteps(const std::vector<std::string>& temp);
    static void CopyCube(const Grid& cubeFrom, Grid& cubeTo);
    void SetCube(const Grid& cube);
  };

  // Builds the 16 sets in set-number order; on return `myCube` holds the cube
  // after the whole solution.
  Instructions(const plan::SetTexts& Steps, MyCube& myCube);

  std::vector<Sets> sets;  // 16 entries
  bool readable = true;
};
