#include "cube/my_cube.h"

#include "cube/move.h"
#include "cube/notation.h"
#include "cube/turns.h"
#include "platform/services.h"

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
  const int side = notation::FaceOfName(direction);
  if (side != RIGHT && side != BACK && side != LEFT) {
    engine::LogLine("Invalid direction encountered");
    return "";
  }
  // U, U', D and D' have passed above: what is left must be a side-face token.
  const std::optional<notation::Move> written = notation::ParseToken(move);
  if (!written) {
    engine::LogLine("Invalid move encountered");
    return "";
  }
  return std::string(notation::TokenOf(notation::ToCube(*written, notation::SideHold(side))));
}

void MyCube::Move(std::string_view move, std::string_view direction) {
  const std::string mapped = MoveFromFront(move, direction);
  if (!turns::TurnToken(cube, mapped)) {
    std::string line = "Invalid move encountered - ";
    line += mapped;
    engine::LogLine(line);
  }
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
  // Quarter turns about the vertical axis: the viewing side's face index.
  const int quarters = notation::FaceOfName(dir);
  if (quarters >= FRONT && quarters <= LEFT) {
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
