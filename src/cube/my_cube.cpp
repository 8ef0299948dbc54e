#include "cube/my_cube.h"

#include "cube/turns.h"
#include "platform/services.h"

namespace {

// Model face for `letter` when the user holds face `side` (1 Right, 2 Back,
// 3 Left) towards themselves: the user's Front is the model's `side`, and so
// on clockwise about the vertical axis (Front, Right, Back, Left).
char MapSideLetter(char letter, int side) {
  static constexpr char kRing[4] = {'F', 'R', 'B', 'L'};
  for (int i = 0; i < 4; ++i)
    if (kRing[i] == letter) return kRing[(i + side) % 4];
  return 0;
}

}  // namespace

MyCube::MyCube(const Grid& cube) {
  for (int face = 0; face < 6; ++face)
    for (int sticker = 0; sticker < 9; ++sticker) {
      this->cube[face][sticker] = cube[face][sticker];
      rotatedCube[face][sticker] = cube[face][sticker];
    }
}

std::string MyCube::MoveFromFront(std::string_view move, std::string_view direction) const {
  if (move == "U" || move == "U'" || move == "D" || move == "D'" || direction == "Front")
    return std::string(move);
  int side;
  if (direction == "Right") {
    side = 1;
  } else if (direction == "Back") {
    side = 2;
  } else if (direction == "Left") {
    side = 3;
  } else {
    engine::LogLine("Invalid direction encountered");
    return "";
  }
  const bool valid = (move.size() == 1 || (move.size() == 2 && move[1] == '\'')) &&
                     (move[0] == 'F' || move[0] == 'R' || move[0] == 'B' || move[0] == 'L');
  if (!valid) {
    engine::LogLine("Invalid move encountered");
    return "";
  }
  std::string mapped(move);
  mapped[0] = MapSideLetter(move[0], side);
  return mapped;
}

void MyCube::Move(std::string_view move, std::string_view direction) {
  const std::string mapped = MoveFromFront(move, direction);
  if (!turns::TurnToken(cube, mapped)) {
    std::string line = "Invalid move encountered - ";
    line += mapped;
    engine::LogLine(line);
  }
}

void MyCube::FC(bool reverse) {
  turns::Turn(cube, FRONT, reverse);
}
void MyCube::RC(bool reverse) {
  turns::Turn(cube, RIGHT, reverse);
}
void MyCube::BC(bool reverse) {
  turns::Turn(cube, BACK, reverse);
}
void MyCube::LC(bool reverse) {
  turns::Turn(cube, LEFT, reverse);
}
void MyCube::TC(bool reverse) {
  turns::Turn(cube, TOP, reverse);
}
void MyCube::DC(bool reverse) {
  turns::Turn(cube, BOTTOM, reverse);
}

void MyCube::RotateFace(int N, Row& T, Row& B) {
  for (int quarter = 0; quarter < N; ++quarter) {
    const Row top = T;
    const Row bottom = B;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        T[r * 3 + c] = top[(2 - c) * 3 + r];     // clockwise
        B[r * 3 + c] = bottom[c * 3 + (2 - r)];  // counter-clockwise
      }
  }
}

Grid MyCube::RotateCube(std::string_view dir, const Grid& cube) {
  Grid view{};
  int quarters;
  if (dir == "Front") {
    quarters = 0;
  } else if (dir == "Right") {
    quarters = 1;
  } else if (dir == "Back") {
    quarters = 2;
  } else if (dir == "Left") {
    quarters = 3;
  } else {
    quarters = -1;
  }
  if (quarters >= 0) {
    // Side faces in the ring Front, Right, Back, Left: the new face i is the
    // old face (i + quarters) mod 4.
    for (int face = 0; face < 4; ++face) view[face] = cube[(face + quarters) % 4];
    view[TOP] = cube[TOP];
    view[BOTTOM] = cube[BOTTOM];
    RotateFace(quarters, view[TOP], view[BOTTOM]);
  }
  rotatedCube = view;
  return view;
}

void MyCube::PrintCube() const {
  std::string text;
  for (int k = 0; k < 3; ++k) {
    if (k > 0) text += '\n';
    for (int face = 0; face < 6; ++face) {
      for (int i = 0; i < 3; ++i) {
        text += std::to_string(cube[face][3 * k + i]);
        text += ' ';
      }
      text += '\t';
    }
  }
  engine::LogLine(text);
}
