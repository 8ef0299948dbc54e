// Hints: the piece to work on and its place, the sequence and the hold, and
// the method's moves from where the user is.
#include "learn/hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "learn/course.h"
#include "learn/method_moves.h"
#include "learn/practice_case.h"
#include "turned_cube.h"

namespace {

using notation::Facelet;

using learn_test::After;

bool SameStickers(std::vector<Facelet> a, std::vector<Facelet> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

TEST(Hints, NameThePieceItsPlaceAndTheSequenceAsSeenFromTheHold) {
  struct Case {
    int lesson;
    const char* turns;  // from the solved cube
    learn::PieceKind kind;
    std::vector<Facelet> piece, target;
    int side;
    const char* sequence;
  };
  for (const Case& c : {
           // The green edge on top, white up: held with green in front, F F.
           Case{1,
                "F F",
                learn::PieceKind::kEdge,
                {{TOP, 7}, {FRONT, 1}},
                {{BOTTOM, 1}, {FRONT, 7}},
                FRONT,
                "F F"},
           // The orange edge likewise, but taught with orange in front: the
           // cube's R R is the front face turned twice.
           Case{1,
                "R R",
                learn::PieceKind::kEdge,
                {{TOP, 5}, {RIGHT, 1}},
                {{BOTTOM, 5}, {RIGHT, 7}},
                RIGHT,
                "F F"},
           // The middle layer's green-orange edge on top at the front.
           Case{3,
                "F' U' F U R U R' U'",
                learn::PieceKind::kEdge,
                {{TOP, 7}, {FRONT, 1}},
                {{FRONT, 5}, {RIGHT, 3}},
                FRONT,
                "U R U' R' U' F' U F"},
           // A yellow line across the top: the two edges without yellow up.
           Case{4,
                "F U R U' R' F'",
                learn::PieceKind::kTopEdges,
                {{TOP, 1}, {BACK, 1}, {TOP, 7}, {FRONT, 1}},
                {{TOP, 5}, {TOP, 7}, {TOP, 3}, {TOP, 1}},
                FRONT,
                "F R U R' U' F'"},
       }) {
    SCOPED_TRACE(c.turns);
    const learn::Hint hint = learn::HintFor(c.lesson, After(c.turns));
    EXPECT_EQ(hint.kind, c.kind);
    EXPECT_FALSE(hint.earlierBroken);
    EXPECT_TRUE(SameStickers(hint.piece, c.piece));
    EXPECT_TRUE(SameStickers(hint.target, c.target));
    EXPECT_EQ(hint.side, c.side);
    EXPECT_EQ(hint.sequence, c.sequence);
  }
}

TEST(Hints, TheMethodsMovesFinishTheStageFromAnyCaseAndTheSequenceIsTheirStart) {
  for (int lesson = 1; lesson <= learn::kLessons; ++lesson) {
    for (uint64_t seed = 0; seed < 60; ++seed) {
      SCOPED_TRACE("lesson " + std::to_string(lesson) + " seed " + std::to_string(seed));
      Grid cube = learn::MakeCase(lesson, seed).start;
      const learn::Hint hint = learn::HintFor(lesson, cube);
      ASSERT_NE(hint.kind, learn::PieceKind::kNone);
      EXPECT_FALSE(hint.piece.empty());
      EXPECT_FALSE(hint.target.empty());
      // The sequence, turned as the hold names it, is how the turns begin.
      std::vector<notation::Move> seen = learn_test::Moves(hint.sequence);
      ASSERT_FALSE(seen.empty());
      ASSERT_LE(seen.size(), hint.turns.size());
      for (size_t k = 0; k < seen.size(); ++k)
        EXPECT_EQ(std::string(notation::TokenOf(
                      notation::InHold(hint.turns[k], notation::SideHold(hint.side)))),
                  std::string(notation::TokenOf(seen[k])));
      cube = turns::Turned(cube, hint.turns);
      EXPECT_TRUE(learn::StageDone(lesson, cube));
    }
  }
}

TEST(Hints, WhileAnEarlierStageIsBrokenTheMovesRebuildItFirst) {
  Grid cube = learn::MakeCase(3, 7).start;
  cube = turns::Turned(cube, learn_test::Moves("R"));  // breaks the first layer
  ASSERT_FALSE(learn::EarlierStagesWhole(3, cube));
  const learn::Hint hint = learn::HintFor(3, cube);
  EXPECT_TRUE(hint.earlierBroken);
  EXPECT_LT(hint.set, 8);
  cube = turns::Turned(cube, hint.turns);
  EXPECT_TRUE(learn::StageDone(3, cube));
}

TEST(Hints, ADoneStageOrAnImpossibleCubeHasNothingToDo) {
  EXPECT_EQ(learn::HintFor(1, After("U")).kind, learn::PieceKind::kNone);
  Grid flipped = SolvedGrid();
  std::swap(flipped[TOP][7], flipped[FRONT][1]);
  const learn::Hint none = learn::HintFor(4, flipped);
  EXPECT_EQ(none.kind, learn::PieceKind::kNone);
  EXPECT_TRUE(none.turns.empty());
}

TEST(Hints, TokensSeenFromEachSide) {
  // The user's F with Right in front is the cube's R: so the cube's R is
  // named F from the right, and U and D keep their names.
  struct Case {
    const char* cube;
    int side;
    const char* seen;
  };
  for (const Case& c : {Case{"R", RIGHT, "F"}, Case{"B'", RIGHT, "R'"}, Case{"F", RIGHT, "L"},
                        Case{"L", BACK, "R"}, Case{"F", LEFT, "R"}, Case{"U'", LEFT, "U'"},
                        Case{"D", BACK, "D"}, Case{"R", FRONT, "R"}}) {
    EXPECT_EQ(notation::TokenOf(
                  notation::InHold(*notation::ParseToken(c.cube), notation::SideHold(c.side))),
              c.seen)
        << c.cube << " from " << c.side;
  }
}

}  // namespace
