// The capture screen's orientation bookkeeping: the four reading orders, the
// order and first sticker for every orientation, and the quarter turns.
#include "app/capture_orientation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using capture_orientation::OrderFor;
using capture_orientation::Orientation;
using capture_orientation::ReadingOrder;
using capture_orientation::Turn;
using capture_orientation::Turned;

// Checks each order twice: against the written-out table, then by following `next` from `first`
// through eight stickers and back.
TEST(ReadingOrders, EachReadsTheEightOuterStickersAndWraps) {
  struct Case {
    const char* name;
    const ReadingOrder& order;
    std::vector<int> cycle;
    std::array<int, 9> next;  // the entry for the centre follows its place in the rows
  };
  const std::vector<Case> cases = {
      {"A", capture_orientation::kOrderA, {0, 1, 2, 3, 5, 6, 7, 8}, {1, 2, 3, 5, 5, 6, 7, 8, 0}},
      {"B", capture_orientation::kOrderB, {8, 7, 6, 5, 3, 2, 1, 0}, {8, 0, 1, 2, 3, 3, 5, 6, 7}},
      {"C", capture_orientation::kOrderC, {6, 3, 0, 7, 1, 8, 5, 2}, {7, 8, 6, 0, 1, 2, 3, 1, 5}},
      {"D", capture_orientation::kOrderD, {2, 5, 8, 1, 7, 0, 3, 6}, {3, 7, 5, 6, 7, 8, 2, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the centre's entry too, which the walk below never reaches because no cycle holds
    // 4.
    EXPECT_EQ(c.order.next, c.next);
    EXPECT_EQ(c.order.first, c.cycle.front());
    int sticker = c.order.first;
    for (size_t k = 0; k < c.cycle.size(); ++k) {
      EXPECT_EQ(sticker, c.cycle[k]) << k;
      // In order A the entry for 3 is 5, so the walk steps over the centre: 0, 1, 2, 3, 5, 6, 7,
      // 8, then 0 again.
      sticker = c.order.next[sticker];
    }
    EXPECT_EQ(sticker, c.order.first);
  }
}

// OrderFor answers with the address of one of the four shared orders, so pointers are compared.
// The table lists six tops with four fronts each, 24 pairs, and the remaining 12 of the 36 give
// nullptr.
TEST(ReadingOrders, TheOrderOfEveryOrientationAndItsFirstSticker) {
  const ReadingOrder* A = &capture_orientation::kOrderA;
  const ReadingOrder* B = &capture_orientation::kOrderB;
  const ReadingOrder* C = &capture_orientation::kOrderC;
  const ReadingOrder* D = &capture_orientation::kOrderD;
  struct Case {
    int top;
    int front;
    const ReadingOrder* order;
  };
  const std::vector<Case> cases = {
      {TOP, FRONT, A},    {TOP, RIGHT, A},    {TOP, BACK, A},     {TOP, LEFT, A},
      {BOTTOM, FRONT, B}, {BOTTOM, RIGHT, B}, {BOTTOM, BACK, B},  {BOTTOM, LEFT, B},
      {LEFT, FRONT, C},   {LEFT, TOP, C},     {LEFT, BOTTOM, C},  {LEFT, BACK, D},
      {RIGHT, FRONT, D},  {RIGHT, TOP, D},    {RIGHT, BOTTOM, D}, {RIGHT, BACK, C},
      {FRONT, TOP, B},    {FRONT, BOTTOM, A}, {FRONT, LEFT, D},   {FRONT, RIGHT, C},
      {BACK, TOP, A},     {BACK, BOTTOM, B},  {BACK, LEFT, C},    {BACK, RIGHT, D},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OrderFor({c.top, c.front}), c.order)
        << notation::kFaceNames[c.top] << " up, " << notation::kFaceNames[c.front] << " in front";
  // No turn puts a face on top of itself or of its opposite.
  for (int face = 0; face < 6; ++face) {
    EXPECT_EQ(OrderFor({face, face}), nullptr);
    EXPECT_EQ(OrderFor({face, capture_orientation::Opposite(face)}), nullptr);
  }
}

TEST(Turns, UpDownLeftAndRightFromTheStart) {
  struct Case {
    Turn turn;
    Orientation after;
  };
  const std::vector<Case> cases = {
      {Turn::Up, {FRONT, BOTTOM}},
      {Turn::Down, {BACK, TOP}},
      {Turn::Right, {TOP, LEFT}},
      {Turn::Left, {TOP, RIGHT}},
  };
  // `{}` is the upright start, TOP up and FRONT in front. Up brings FRONT to the top and BOTTOM to
  // the front.
  for (const Case& c : cases) EXPECT_EQ(Turned({}, c.turn), c.after);
}

TEST(Turns, RightWalksTheFacesAroundTheTopAndLeftWalksThemBack) {
  // The faces that come to the front, one right turn after another.
  const std::vector<std::pair<int, std::array<int, 4>>> rings = {
      {TOP, {FRONT, LEFT, BACK, RIGHT}},   {BOTTOM, {FRONT, RIGHT, BACK, LEFT}},
      {LEFT, {FRONT, BOTTOM, BACK, TOP}},  {RIGHT, {FRONT, TOP, BACK, BOTTOM}},
      {FRONT, {RIGHT, BOTTOM, LEFT, TOP}}, {BACK, {RIGHT, TOP, LEFT, BOTTOM}},
  };
  for (const auto& [top, ring] : rings)
    for (size_t k = 0; k < 4; ++k) {
      // Right moves one place on in the ring and Left one back; + 3 is - 1 modulo 4 without a
      // negative index. With TOP up and k = 0, Right brings LEFT to the front and Left brings
      // RIGHT.
      const Orientation here{top, ring[k]};
      EXPECT_EQ(Turned(here, Turn::Right), (Orientation{top, ring[(k + 1) % 4]}));
      EXPECT_EQ(Turned(here, Turn::Left), (Orientation{top, ring[(k + 3) % 4]}));
    }
  // A front that does not touch the top is kept.
  EXPECT_EQ(Turned({TOP, BOTTOM}, Turn::Right), (Orientation{TOP, BOTTOM}));
}

TEST(Turns, EveryOrientationIsReachedAndEveryTurnHasItsInverse) {
  const std::vector<std::pair<Turn, Turn>> inverses = {{Turn::Up, Turn::Down},
                                                       {Turn::Down, Turn::Up},
                                                       {Turn::Left, Turn::Right},
                                                       {Turn::Right, Turn::Left}};
  std::set<std::pair<int, int>> seen;
  // Starts from the upright orientation alone, so what `seen` holds at the end is what turns can
  // reach.
  std::vector<Orientation> todo{Orientation{}};
  while (!todo.empty()) {
    const Orientation o = todo.back();
    todo.pop_back();
    // insert reports false for a pair already seen; without this the inverse turns would keep the
    // search going for ever.
    if (!seen.insert({o.top, o.front}).second) continue;
    EXPECT_NE(OrderFor(o), nullptr);
    for (const auto& [turn, back] : inverses) {
      const Orientation next = Turned(o, turn);
      EXPECT_EQ(Turned(next, back), o);
      todo.push_back(next);
    }
  }
  // Six faces can be on top, each with four others in front: 6 * 4 = 24.
  EXPECT_EQ(seen.size(), 24u);
}

TEST(Turns, TurnsToLeadFromUprightToEveryOrientationAndNowhereElse) {
  int valid = 0;
  // Both loops go one past the valid 0 to 5 on either side, so indices that name no face are tried
  // as well.
  for (int top = -1; top <= 6; ++top)
    for (int front = -1; front <= 6; ++front) {
      const Orientation goal{top, front};
      SCOPED_TRACE(std::to_string(top) + " up, " + std::to_string(front) + " in front");
      const std::vector<Turn> turns = capture_orientation::TurnsTo(goal);
      // The range tests come first, so that Opposite is called only with a real face.
      const bool reachable = top >= 0 && top < 6 && front >= 0 && front < 6 && top != front &&
                             capture_orientation::Opposite(top) != front;
      EXPECT_EQ(capture_orientation::Valid(goal), reachable);
      if (!reachable) {
        EXPECT_TRUE(turns.empty());
        continue;
      }
      ++valid;
      Orientation o;
      // Replays the turns from upright, so another sequence of turns to the same goal passes too.
      for (Turn t : turns) o = Turned(o, t);
      EXPECT_EQ(o, goal);
      EXPECT_LE(turns.size(), 4u)
          << "the fewest turns (a half turn about the view axis takes four)";
    }
  EXPECT_EQ(valid, 24);
  // An empty answer also stands for a goal that cannot be reached, so only Valid tells the two
  // apart.
  EXPECT_TRUE(capture_orientation::TurnsTo({}).empty());
  EXPECT_EQ(capture_orientation::TurnsTo({TOP, LEFT}), std::vector<Turn>{Turn::Right});
}

TEST(Turns, NamesAreTheFourDirections) {
  EXPECT_EQ(capture_orientation::TurnOfName("Up"), Turn::Up);
  EXPECT_EQ(capture_orientation::TurnOfName("Down"), Turn::Down);
  EXPECT_EQ(capture_orientation::TurnOfName("Left"), Turn::Left);
  EXPECT_EQ(capture_orientation::TurnOfName("Right"), Turn::Right);
  // Names match exactly: another case, a trailing space or a face name gives nothing.
  for (const char* bad : {"up", "", "Front", "Right "})
    EXPECT_FALSE(capture_orientation::TurnOfName(bad)) << bad;
}

}  // namespace
