// The last layer: yellow cross, corner orientation, corner permutation and
// edge permutation. Every step runs its own move lines on the cube.
#include <string_view>

#include "solver/moves_test.h"

namespace {

constexpr std::string_view kCross = " F R U R' U' F'";
constexpr std::string_view kCrossFromLine = " U F R U R' U' F'";
constexpr std::string_view kSune = " R U R' U R U U R'";
constexpr std::string_view kSuneU = " U R U R' U R U U R'";
constexpr std::string_view kSuneUU = " U U R U R' U R U U R'";
constexpr std::string_view kSuneUR = " U' R U R' U R U U R'";
constexpr std::string_view kCornerSwap = " R' F R' B B R F' R' B B R R U'";

}  // namespace

void MovesTest::RunLine(std::string_view line) {
  if (line.data() != solution.data()) solution.assign(line);
  ExecuteSolution();
  completeSolution += solution;
  completeSolution += '\n';
  solution.clear();
}

bool MovesTest::OnlyDot() const {
  return cube[TOP][1] != YELLOW && cube[TOP][3] != YELLOW && cube[TOP][5] != YELLOW &&
         cube[TOP][7] != YELLOW;
}

bool MovesTest::ShouldBackwardL() const {
  const bool y1 = cube[TOP][1] == YELLOW, y3 = cube[TOP][3] == YELLOW;
  const bool y5 = cube[TOP][5] == YELLOW, y7 = cube[TOP][7] == YELLOW;
  return (y3 != y5) && (y1 != y7);
}

bool MovesTest::ShouldLine() const {
  const bool y1 = cube[TOP][1] == YELLOW, y3 = cube[TOP][3] == YELLOW;
  const bool y5 = cube[TOP][5] == YELLOW, y7 = cube[TOP][7] == YELLOW;
  return (y3 && y5 && !y1 && !y7) || (y1 && y7 && !y3 && !y5);
}

void MovesTest::Layer3Line() {
  solution.clear();
  if (IsStep1Layer3Complete()) return;
  const bool y1 = cube[TOP][1] == YELLOW, y3 = cube[TOP][3] == YELLOW;
  const bool y5 = cube[TOP][5] == YELLOW, y7 = cube[TOP][7] == YELLOW;
  if (y3 && y5 && !y1 && !y7) {
    RunLine(kCross);
  } else if (y1 && y7 && !y3 && !y5) {
    RunLine(kCrossFromLine);
  }
}

void MovesTest::Layer3BackwardL() {
  solution.clear();
  if (IsStep1Layer3Complete()) return;
  const bool y1 = cube[TOP][1] == YELLOW, y3 = cube[TOP][3] == YELLOW;
  const bool y5 = cube[TOP][5] == YELLOW, y7 = cube[TOP][7] == YELLOW;
  std::string_view line;
  if (y1 && y3 && !y5 && !y7) {
    line = " F U R U' R' F'";
  } else if (y1 && y5 && !y3 && !y7) {
    line = " U' F U R U' R' F'";
  } else if (y5 && y7 && !y1 && !y3) {
    line = " U U F U R U' R' F'";
  } else if (y3 && y7 && !y1 && !y5) {
    line = " U F U R U' R' F'";
  }
  RunLine(line);
}

void MovesTest::SetLayer3Corners() {
  const auto headlights = [this](int face) { return cube[face][0] == cube[face][2]; };
  const bool front = headlights(FRONT), right = headlights(RIGHT);
  const bool back = headlights(BACK), left = headlights(LEFT);
  if (back && !front) {
    solution.assign(kCornerSwap);
  } else if (right && !left) {
    solution = " U' R' F R' B B R F' R' B B R R U'";
  } else if (left && !right) {
    solution = " U R' F R' B B R F' R' B B R R U'";
  } else if (front && !back) {
    solution = " U U R' F R' B B R F' R' B B R R U'";
  } else if (IsStep3Layer3Complete()) {
    solution.clear();
  } else if (!front || !right || !back || !left) {
    solution.assign(kCornerSwap);
  } else if (cube[FRONT][0] == ORANGE) {
    solution = " U'";
  } else if (cube[FRONT][0] == RED) {
    solution = " U";
  } else if (cube[FRONT][0] == BLUE) {
    solution = " U U";
  }
}

void MovesTest::SetLayer3Edges() {
  const bool front = cube[FRONT][1] == GREEN, right = cube[RIGHT][1] == ORANGE;
  const bool back = cube[BACK][1] == BLUE, left = cube[LEFT][1] == RED;
  if (front && !right && !back && !left) {
    solution = cube[BACK][1] == ORANGE ? " U U F F U L R' F F L' R U F F U U"
                                       : " U U F F U' L R' F F L' R U' F F U U";
  } else if (right && !front && !back && !left) {
    solution = cube[LEFT][1] == BLUE ? " U' F F U L R' F F L' R U F F U"
                                     : " U' F F U' L R' F F L' R U' F F U";
  } else if (back && !front && !right && !left) {
    solution =
        cube[FRONT][1] == RED ? " F F U L R' F F L' R U F F" : " F F U' L R' F F L' R U' F F";
  } else if (left && !front && !right && !back) {
    solution = cube[RIGHT][1] == GREEN ? " U F F U L R' F F L' R U F F U'"
                                       : " U F F U' L R' F F L' R U' F F U'";
  } else {
    solution = " F F U L R' F F L' R U F F";
  }
}

void MovesTest::SolveLayer3() {
  completeSolution += "TopYellowPlus\n";
  if (!IsSolvable()) {
    notSolvable = true;
    return;
  }
  if (OnlyDot()) {
    RunLine(kCross);
    Layer3Line();
  }
  if (!IsSolvable()) {
    notSolvable = true;
    return;
  }
  if (!IsStep1Layer3Complete() && (ShouldBackwardL() || ShouldLine())) {
    if (!IsStep1Layer3Complete() && ShouldBackwardL()) Layer3BackwardL();
    if (!IsStep1Layer3Complete() && ShouldLine()) Layer3Line();
  }
  if (!IsSolvable()) {
    notSolvable = true;
    return;
  }

  completeSolution += "TopYellowCorner\n";
  if (!IsStep2Layer3Complete()) {
    for (int pass = 0; pass < 5; ++pass) {
      if (IsStep2Layer3Complete()) break;
      const bool c0 = cube[TOP][0] == YELLOW, c2 = cube[TOP][2] == YELLOW;
      const bool c6 = cube[TOP][6] == YELLOW, c8 = cube[TOP][8] == YELLOW;
      const int count = c0 + c2 + c6 + c8;
      std::string_view line;
      if (count == 1 && c6) {
        line = kSune;
      } else if (count == 1 && c8) {
        line = kSuneU;
      } else if (count == 1 && c2) {
        line = kSuneUU;
      } else if (count == 1 && c0) {
        line = kSuneUR;
      } else if ((count == 2 && c0 && c6) || count == 3) {
        line = kSune;
      } else if (cube[FRONT][0] == YELLOW) {
        line = kSune;
      } else if (cube[RIGHT][0] == YELLOW) {
        line = kSuneU;
      } else if (cube[BACK][0] == YELLOW) {
        line = kSuneUU;
      } else if (cube[LEFT][0] == YELLOW) {
        line = kSuneUR;
      } else if (cube[LEFT][2] == YELLOW) {
        line = kSune;
      } else if (cube[BACK][2] == YELLOW) {
        line = kSuneUR;
      } else if (cube[RIGHT][2] == YELLOW) {
        line = kSuneUU;
      } else if (cube[FRONT][2] == YELLOW) {
        line = kSuneU;
      }
      RunLine(line);
    }
  }

  completeSolution += "TopCorners\n";
  for (int pass = 0; pass < 2; ++pass) {
    if (IsStep3Layer3Complete()) continue;
    SetLayer3Corners();
    RunLine(solution);
    switch (cube[FRONT][0]) {
      case RED:
        RunLine(" U");
        break;
      case ORANGE:
        RunLine(" U'");
        break;
      case BLUE:
        RunLine(" U U");
        break;
      default:
        RunLine("");
        break;
    }
  }

  completeSolution += "TopEdges\n";
  for (int pass = 0; pass < 2; ++pass) {
    if (IsStep5Layer3Complete()) break;
    SetLayer3Edges();
    RunLine(solution);
  }
}
