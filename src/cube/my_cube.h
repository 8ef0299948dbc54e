// The cube model: one facelet grid turned by move tokens ("F", "F'", ... "D'"),
// optionally given relative to the side the user holds towards themselves
// ("Front", "Right", "Back", "Left"; Top always stays up), plus a whole-cube
// view from one of those sides and a diagnostic print to the log.
//
// Bad input never raises: an unknown token or side is logged and turns
// nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cube/grid.h"
#include "cube/predicates.h"
#include "cube/turns.h"

class MyCube : public turns::FaceTurnMembers<MyCube>, public StagePredicateMembers<MyCube> {
 public:
  using Row = std::array<int32_t, 9>;

  // Copies every cell of `cube` into the model's grid and into `rotatedCube`.
  explicit MyCube(const Grid& cube);

  Grid cube{};         // the model's state
  Grid rotatedCube{};  // the last view made by RotateCube; turns do not update it

  // Performs `move`, given as seen from viewing side `direction`, on `cube`.
  // An invalid mapped token logs "Invalid move encountered - <token>".
  void Move(std::string_view move, std::string_view direction);

  // The token in the model's own frame for `move` given relative to
  // `direction`. U, U', D, D' and the side "Front" pass unchanged; an unknown
  // side logs "Invalid direction encountered", an unknown token "Invalid move
  // encountered", and both give "".
  std::string MoveFromFront(std::string_view move, std::string_view direction) const;

  // FC, RC, BC, LC, TC, DC: the face turns (turns::FaceTurnMembers).

  // The view of `cube` with face `dir` ("Front", "Right", "Back", "Left") in
  // front; an unknown `dir` gives the all-zero grid. The result is also
  // written into `rotatedCube`. Changes neither `cube` argument nor member.
  Grid RotateCube(std::string_view dir, const Grid& cube);

  // Rotates the 3x3 block `T` by `N` quarter turns clockwise and `B` by `N`
  // quarter turns counter-clockwise, as pictures in row-major order.
  // `N` <= 0 changes nothing.
  static void RotateFace(int N, Row& T, Row& B);

  // Writes the grid to the log as one entry of three lines.
  void PrintCube() const;

  // IsStep1Layer1Complete ... IsStep5Layer3Complete: the stage predicates
  // (StagePredicateMembers); and the last of them by its own name.
  bool IsSolved() const { return ::IsSolved(cube); }
};
