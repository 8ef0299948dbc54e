// The solver: solves its own facelet grid `cube` layer by layer with fixed
// case tables and writes the solution text, which it stores under the
// preference "Solution".
//
// The solution text is 16 sections, each a header line followed by move
// lines (tokens each preceded by one space, in the cube's own frame),
// orientation lines ("Turn Right", "Turn Back", "Turn Left", middle layer
// only) and, in the first layer, error lines for a piece that is missing:
//   RightWhiteEdge BackWhiteEdge LeftWhiteEdge FrontWhiteEdge
//   WhiteGreenOrangeCorner WhiteGreenRedCorner WhiteRedBlueCorner
//   WhiteBlueOrangeCorner GreenOrangeEdge OrangeBlueEdge BlueRedEdge
//   RedGreenEdge TopYellowPlus TopYellowCorner TopCorners TopEdges
// When a top edge is flipped the text stops after "TopYellowPlus" and
// `notSolvable` is set.
//
// Usage: copy a grid into `cube`, call GenerateSolution() (which stores the
// text) or Solve() (which returns the solution as data, solver/solution.h,
// and stores nothing), then read `notSolvable` and IsStep5Layer3Complete().
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cube/grid.h"
#include "cube/predicates.h"
#include "cube/random_source.h"
#include "cube/turns.h"
#include "solver/solution.h"

class MovesTest : public turns::FaceTurnMembers<MovesTest>,
                  public StagePredicateMembers<MovesTest> {
 public:
  MovesTest();

  Grid cube{};                     // the grid being solved
  std::string solution;            // moves of the current step, " B R"; "" between steps
  std::string completeSolution;    // the solution text built so far
  std::vector<std::string> steps;  // pieces of the move string last split
  bool notSolvable = false;        // the latest solve found a flipped top edge
  RandomSource random;             // source of RandomMoves; seed it for a fixed sequence

  // Solves `cube` in place and stores the solution text under "Solution".
  void GenerateSolution();
  // Solves `cube` in place and returns the solution; stores nothing. Its
  // stored form is `completeSolution`.
  method::Solution Solve();

  // IsStep5Layer3Complete(): the cube is solved (with the other stage
  // predicates, StagePredicateMembers).

  // Sets `cube` to the solved state.
  void InitializeCube();
  // Scrambles `cube` with `N` clockwise turns of faces drawn uniformly from `random`.
  void RandomMoves(int N);

  // FC, RC, BC, LC, TC, DC: quarter turns of `cube` (turns::FaceTurnMembers).

  // --- Stages of the solve (public for tests and tools) ---

  void SolveLayer1();
  void SolveLayer2();
  void SolveLayer3();

  // Turns `cube` by the tokens of `solution` after its first space; empty
  // pieces and anything that is not a token are skipped. Fills `steps`.
  void ExecuteSolution();
  // An even number of the Top edge stickers are YELLOW.
  bool IsSolvable() const;

  // First-layer edge below the side face of centre colour `Mat`.
  void SetEdge(int Mat);
  // First-layer corner between the side faces of centre colours `fSide`, `rSide`.
  void SetCorner(int fSide, int rSide);
  // Middle-layer edge between the side faces of centre colours `fSide`, `rSide`.
  void SetLayer2Edge(int fSide, int rSide);
  // Rewrites `solution`, written as seen from `side`, into the cube's frame
  // (dropping the text before its first space), writes the line
  // "Turn <side>" into the text, and returns the new `solution`.
  const std::string& ConvertSolution(std::string_view side);

  // Last layer.
  bool OnlyDot() const;
  bool ShouldBackwardL() const;
  bool ShouldLine() const;
  void Layer3Line();
  void Layer3BackwardL();
  void SetLayer3Corners();
  void SetLayer3Edges();

 private:
  // Runs the three layers on `cube` into a new text.
  void RunStages();
  // Appends the header line of set `set` (method::kSetNames), ending the
  // line before it first when `endLineBefore`.
  void Header(int set, bool endLineBefore = false);
  // Finishes a first- or middle-layer step: executes `solution`, moves it into
  // the text and clears it.
  void FinishStep();
  // Runs one last-layer move line: executes it and writes it as a line.
  void RunLine(std::string_view line);
  // Splits `text` at every space into `steps`, empty pieces kept.
  void Split(std::string_view text);
};
