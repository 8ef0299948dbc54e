#include "app/capture_orientation.h"

#include <utility>

namespace capture_orientation {

namespace {

// The faces around each face as it is seen in the sticker numbering, by face
// index: the face beyond its up, right, down and left edge, in that
// (clockwise) order.
constexpr std::array<std::array<int, 4>, 6> kAround = {{
    {TOP, RIGHT, BOTTOM, LEFT},  // Front, Top up
    {TOP, BACK, BOTTOM, FRONT},  // Right, Top up
    {TOP, LEFT, BOTTOM, RIGHT},  // Back, Top up
    {TOP, FRONT, BOTTOM, BACK},  // Left, Top up
    {BACK, RIGHT, FRONT, LEFT},  // Top, from above, Back up
    {FRONT, RIGHT, BACK, LEFT},  // Bottom, from below, Front up
}};

// Where `other` lies around `face`: 0 up, 1 right, 2 down, 3 left; -1 when
// it is the face itself or its opposite.
int EdgeOf(int face, int other) {
  for (int edge = 0; edge < 4; ++edge)
    if (kAround[face][edge] == other) return edge;
  return -1;
}

// An order from the rows of the face as the user sees them (the centre
// included, in its place).
constexpr ReadingOrder FromRows(std::array<int, 9> rows) {
  ReadingOrder order;
  order.first = rows[0];
  for (int i = 0; i < 9; ++i) {
    int next = (i + 1) % 9;
    if (rows[next] == 4) next = (next + 1) % 9;
    order.next[rows[i]] = rows[next];
  }
  return order;
}

}  // namespace

const ReadingOrder kOrderA = FromRows({0, 1, 2, 3, 4, 5, 6, 7, 8});
const ReadingOrder kOrderB = FromRows({8, 7, 6, 5, 4, 3, 2, 1, 0});
const ReadingOrder kOrderC = FromRows({6, 3, 0, 7, 4, 1, 8, 5, 2});
const ReadingOrder kOrderD = FromRows({2, 5, 8, 1, 4, 7, 0, 3, 6});

std::optional<Turn> TurnOfName(std::string_view name) {
  if (name == "Up") return Turn::Up;
  if (name == "Down") return Turn::Down;
  if (name == "Left") return Turn::Left;
  if (name == "Right") return Turn::Right;
  return std::nullopt;
}

int Opposite(int face) {
  if (face >= TOP) return face == TOP ? BOTTOM : TOP;
  return (face + 2) % 4;
}

Orientation Turned(Orientation o, Turn turn) {
  switch (turn) {
    case Turn::Up:
      return {o.front, Opposite(o.top)};
    case Turn::Down:
      return {Opposite(o.front), o.top};
    case Turn::Right:
    case Turn::Left: {
      // Seen from outside the top face, a right turn moves the front one
      // place clockwise around it, a left turn one place back.
      const int edge = EdgeOf(o.top, o.front);
      if (edge < 0) return o;
      const int step = turn == Turn::Right ? 1 : 3;
      return {o.top, kAround[o.top][(edge + step) % 4]};
    }
  }
  return o;
}

bool Valid(Orientation o) {
  return o.top >= 0 && o.top < 6 && o.front >= 0 && o.front < 6 && EdgeOf(o.front, o.top) >= 0;
}

std::vector<Turn> TurnsTo(Orientation goal) {
  if (!Valid(goal)) return {};
  // Breadth first over the 24 orientations from the upright one.
  struct Reached {
    Orientation at;
    std::vector<Turn> turns;
  };
  std::vector<Reached> queue{{Orientation{}, {}}};
  std::vector<Orientation> seen{Orientation{}};
  for (size_t next = 0; next < queue.size(); ++next) {
    const Reached here = queue[next];
    if (here.at == goal) return here.turns;
    for (Turn turn : {Turn::Up, Turn::Down, Turn::Left, Turn::Right}) {
      const Orientation there = Turned(here.at, turn);
      bool known = false;
      for (const Orientation& o : seen) known = known || o == there;
      if (known) continue;
      seen.push_back(there);
      Reached reached{there, here.turns};
      reached.turns.push_back(turn);
      queue.push_back(std::move(reached));
    }
  }
  return {};
}

const ReadingOrder* OrderFor(Orientation o) {
  // The edge of the front face that is up decides how the face lies.
  switch (EdgeOf(o.front, o.top)) {
    case 0:
      return &kOrderA;
    case 1:  // its right edge up: turned counter-clockwise
      return &kOrderD;
    case 2:
      return &kOrderB;
    case 3:  // its left edge up: turned clockwise
      return &kOrderC;
    default:
      return nullptr;
  }
}

}  // namespace capture_orientation
