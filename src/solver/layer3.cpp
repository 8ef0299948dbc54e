// The last layer: yellow cross, corner orientation, corner permutation and
// edge permutation. Every step runs its own move lines on the cube.
#include <string_view>

#include "solver/algorithms.h"
#include "solver/solver.h"

namespace {

// `line` becomes the move string of algorithms::AppendMoves.
void Compose(std::string& line, int before, std::string_view sequence, int after = 0) {
  line.clear();
  algorithms::AppendMoves(line, before, sequence, after);
}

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
    Compose(solution, 0, algorithms::kTopCross);
    RunLine(solution);
  } else if (y1 && y7 && !y3 && !y5) {
    Compose(solution, 1, algorithms::kTopCross);
    RunLine(solution);
  }
}

void MovesTest::Layer3BackwardL() {
  solution.clear();
  if (IsStep1Layer3Complete()) return;
  const bool y1 = cube[TOP][1] == YELLOW, y3 = cube[TOP][3] == YELLOW;
  const bool y5 = cube[TOP][5] == YELLOW, y7 = cube[TOP][7] == YELLOW;
  // Top turns that bring the L to the back and the left; none when it is no L.
  int turns = -1;
  if (y1 && y3 && !y5 && !y7) {
    turns = 0;
  } else if (y1 && y5 && !y3 && !y7) {
    turns = 3;
  } else if (y5 && y7 && !y1 && !y3) {
    turns = 2;
  } else if (y3 && y7 && !y1 && !y5) {
    turns = 1;
  }
  if (turns >= 0) Compose(solution, turns, algorithms::kTopCrossTurn);
  RunLine(solution);
}

void MovesTest::SetLayer3Corners() {
  const auto headlights = [this](int face) { return cube[face][0] == cube[face][2]; };
  const bool front = headlights(FRONT), right = headlights(RIGHT);
  const bool back = headlights(BACK), left = headlights(LEFT);
  // The swap keeps the matching pair at the back: turn Top to bring it there.
  if (back && !front) {
    Compose(solution, 0, algorithms::kTopCornersStep);
  } else if (right && !left) {
    Compose(solution, 3, algorithms::kTopCornersStep);
  } else if (left && !right) {
    Compose(solution, 1, algorithms::kTopCornersStep);
  } else if (front && !back) {
    Compose(solution, 2, algorithms::kTopCornersStep);
  } else if (IsStep3Layer3Complete()) {
    solution.clear();
  } else if (!front || !right || !back || !left) {
    Compose(solution, 0, algorithms::kTopCornersStep);
  } else if (cube[FRONT][0] == ORANGE) {
    Compose(solution, 3, "");
  } else if (cube[FRONT][0] == RED) {
    Compose(solution, 1, "");
  } else if (cube[FRONT][0] == BLUE) {
    Compose(solution, 2, "");
  }
}

void MovesTest::SetLayer3Edges() {
  const bool front = cube[FRONT][1] == GREEN, right = cube[RIGHT][1] == ORANGE;
  const bool back = cube[BACK][1] == BLUE, left = cube[LEFT][1] == RED;
  // The cycle keeps the edge at the back: turn Top to bring the one edge in
  // place there, cycle the way the edge at the front needs, and turn back.
  const auto cycle = [this](int turns, bool firstWay) {
    Compose(solution, turns, firstWay ? algorithms::kTopEdges : algorithms::kTopEdgesOtherWay,
            4 - turns);
  };
  if (front && !right && !back && !left) {
    cycle(2, cube[BACK][1] == ORANGE);
  } else if (right && !front && !back && !left) {
    cycle(3, cube[LEFT][1] == BLUE);
  } else if (back && !front && !right && !left) {
    cycle(0, cube[FRONT][1] == RED);
  } else if (left && !front && !right && !back) {
    cycle(1, cube[RIGHT][1] == GREEN);
  } else {
    cycle(0, true);
  }
}

void MovesTest::SolveLayer3() {
  Header(12);
  if (!IsSolvable()) {
    notSolvable = true;
    return;
  }
  if (OnlyDot()) {
    Compose(solution, 0, algorithms::kTopCross);
    RunLine(solution);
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

  Header(13);
  if (!IsStep2Layer3Complete()) {
    for (int pass = 0; pass < 5; ++pass) {
      if (IsStep2Layer3Complete()) break;
      const bool c0 = cube[TOP][0] == YELLOW, c2 = cube[TOP][2] == YELLOW;
      const bool c6 = cube[TOP][6] == YELLOW, c8 = cube[TOP][8] == YELLOW;
      const int count = c0 + c2 + c6 + c8;
      // Top turns that bring the case to where the twist wants it; none
      // when no case matches (an empty line is written then).
      int turns = -1;
      if (count == 1 && c6) {
        turns = 0;
      } else if (count == 1 && c8) {
        turns = 1;
      } else if (count == 1 && c2) {
        turns = 2;
      } else if (count == 1 && c0) {
        turns = 3;
      } else if ((count == 2 && c0 && c6) || count == 3) {
        turns = 0;
      } else if (cube[FRONT][0] == YELLOW) {
        turns = 0;
      } else if (cube[RIGHT][0] == YELLOW) {
        turns = 1;
      } else if (cube[BACK][0] == YELLOW) {
        turns = 2;
      } else if (cube[LEFT][0] == YELLOW) {
        turns = 3;
      } else if (cube[LEFT][2] == YELLOW) {
        turns = 0;
      } else if (cube[BACK][2] == YELLOW) {
        turns = 3;
      } else if (cube[RIGHT][2] == YELLOW) {
        turns = 2;
      } else if (cube[FRONT][2] == YELLOW) {
        turns = 1;
      }
      if (turns >= 0)
        Compose(solution, turns, algorithms::kTopCornersTwist);
      else
        solution.clear();
      RunLine(solution);
    }
  }

  Header(14);
  for (int pass = 0; pass < 2; ++pass) {
    if (IsStep3Layer3Complete()) continue;
    SetLayer3Corners();
    RunLine(solution);
    // Turn Top to bring the front corners home by their colour; an empty line
    // when Front 0 shows none of RED, ORANGE, BLUE.
    int turns = 0;
    switch (cube[FRONT][0]) {
      case RED:
        turns = 1;
        break;
      case ORANGE:
        turns = 3;
        break;
      case BLUE:
        turns = 2;
        break;
      default:
        break;
    }
    Compose(solution, turns, "");
    RunLine(solution);
  }

  Header(15);
  for (int pass = 0; pass < 2; ++pass) {
    if (IsStep5Layer3Complete()) break;
    SetLayer3Edges();
    RunLine(solution);
  }
}
