// The fixed sequences: well-formed, composed as they say, and doing on the
// cube what the solver and the pages use them for.
#include "solver/algorithms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"
#include "cube/pieces.h"
#include "cube/predicates.h"
#include "cube/turns.h"
#include "grids.h"

namespace {

// Splits at every space and keeps empty pieces: "F  R" gives "F", "" and "R", and an empty text
// gives one empty token. That is how a doubled, leading or trailing space is noticed by the token
// test.
std::vector<std::string> Tokens(std::string_view sequence) {
  std::vector<std::string> tokens;
  size_t start = 0;
  // The comparison includes the end of the text, so a trailing space still yields its empty token.
  while (start <= sequence.size()) {
    size_t end = sequence.find(' ', start);
    if (end == std::string_view::npos) end = sequence.size();
    tokens.emplace_back(sequence.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

Grid Apply(const Grid& grid, std::string_view sequence) {
  return grids::Apply(grid, std::string(sequence));
}

// The sequence that undoes `sequence`.
std::string Inverse(std::string_view sequence) {
  const std::vector<std::string> tokens = Tokens(sequence);
  std::string inverse;
  // Undoing needs both the reverse order and the opposite turns: "F R U'" becomes "U R' F'".
  for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
    if (!inverse.empty()) inverse += ' ';
    inverse += notation::InverseToken(*it);
  }
  return inverse;
}

// The solved cube just before `sequence` solves it.
Grid CaseOf(std::string_view sequence) {
  // Running the sequence on this grid leads back to the solved cube, so the grid is a position
  // that the sequence is meant for.
  return Apply(SolvedGrid(), Inverse(sequence));
}

// Edge and corner slots (pieces::kEdges, kCorners) holding another piece
// than on the solved cube.
template <size_t N, size_t M>
std::vector<int> MovedSlots(const Grid& grid,
                            const std::array<std::array<notation::Facelet, N>, M>& slots,
                            const std::array<std::array<int32_t, N>, M>& home) {
  std::vector<int> moved;
  // The colours are compared in the order of the slot's stickers, so a piece that is at home but
  // flipped or twisted counts as moved too.
  for (size_t i = 0; i < M; ++i)
    if (pieces::ColoursAt(grid, slots[i]) != home[i]) moved.push_back(static_cast<int>(i));
  return moved;
}

// The names matter: LastLayerSequencesKeepTheFirstTwoLayers picks its sequences by the prefix
// "Top".
const struct {
  const char* name;
  std::string_view sequence;
} kSequences[] = {
    {"InsertRight", algorithms::kInsertRight},
    {"InsertLeft", algorithms::kInsertLeft},
    {"MiddleRight", algorithms::kMiddleRight},
    {"MiddleLeft", algorithms::kMiddleLeft},
    {"TopCross", algorithms::kTopCross},
    {"TopCrossTurn", algorithms::kTopCrossTurn},
    {"TopCornersTwist", algorithms::kTopCornersTwist},
    {"TopCornersSwap", algorithms::kTopCornersSwap},
    {"TopCornersStep", algorithms::kTopCornersStep},
    {"TopEdges", algorithms::kTopEdges},
    {"TopEdgesOtherWay", algorithms::kTopEdgesOtherWay},
};

TEST(Algorithms, EverySequenceIsExactTokensBetweenSingleSpaces) {
  for (const auto& s : kSequences) {
    SCOPED_TRACE(s.name);
    for (const std::string& token : Tokens(s.sequence))
      EXPECT_TRUE(notation::ParseToken(token)) << '"' << token << '"';
  }
}

TEST(Algorithms, ComposedSequencesAreTheirParts) {
  using algorithms::TopTurns;
  // The solver can write the top turns and the insertion separately, so the composed text has to
  // match them exactly, spaces included.
  EXPECT_EQ(
      std::string(algorithms::kMiddleRight),
      std::string(TopTurns(algorithms::kMiddleRightFirstTurns)) + " " + algorithms::kInsertRight);
  EXPECT_EQ(
      std::string(algorithms::kMiddleLeft),
      std::string(TopTurns(algorithms::kMiddleLeftFirstTurns)) + " " + algorithms::kInsertLeft);
  EXPECT_EQ(std::string(algorithms::kTopCornersStep),
            std::string(algorithms::kTopCornersSwap) + " U'");
}

TEST(Algorithms, TopTurnsAreThatManyQuarterTurnsOfTop) {
  for (int quarters = -5; quarters <= 8; ++quarters) {
    SCOPED_TRACE(quarters);
    // A numbered grid shows every cell's path.
    Grid expected{};
    for (int f = 0; f < 6; ++f)
      for (int s = 0; s < 9; ++s) expected[f][s] = f * 9 + s;
    // Copied before `expected` is turned, so both start from the same numbering.
    Grid turned = expected;
    // The remainder of a negative number is negative in C++, hence the added 4: -5 gives -1 and
    // then 3 turns, and 8 gives none.
    for (int i = 0; i < ((quarters % 4) + 4) % 4; ++i) turns::Turn(expected, TOP, false);
    const std::string_view text = algorithms::TopTurns(quarters);
    // Whole rounds, such as 4 or -4, may have no moves to write; the grid then has to equal the
    // unturned one.
    if (!text.empty()) turned = Apply(turned, text);
    EXPECT_EQ(turned, expected) << '"' << text << '"';
  }
}

TEST(Algorithms, AppendMovesWritesAMoveStringWithTheTopTurnsAround) {
  // Every move is written with a space before it, the first one too. The top turns are reduced to
  // a round: 5 becomes one U, 3 and -1 become U', 2 is written as U twice, and 4 adds nothing.
  const struct {
    const char* start;
    int before;
    const char* sequence;
    int after;
    const char* expected;
  } cases[] = {
      {"", 0, "F R", 0, " F R"},
      {"", 1, "F R", 3, " U F R U'"},
      {"", 2, "F", 2, " U U F U U"},
      {"", 3, "", 0, " U'"},
      {"", 0, "", 4, ""},
      {" B", 5, "R'", -1, " B U R' U'"},
  };
  for (const auto& c : cases) {
    // Starts from the text already there, because AppendMoves adds to it and must not replace it.
    std::string moves = c.start;
    algorithms::AppendMoves(moves, c.before, c.sequence, c.after);
    EXPECT_EQ(moves, c.expected) << c.before << " " << c.sequence << " " << c.after;
  }
}

TEST(Algorithms, MiddleLayerCasesStartWithTheEdgeOnTopAndKeepTheFirstLayer) {
  const struct {
    const char* name;
    std::string_view sequence;
    // The two stickers touch along one edge. For the bare insertions the edge waits above the left
    // or right face instead of the front, because the top turns that open the full sequences have
    // already been made.
    notation::Facelet side, top;  // where the edge waits: its GREEN and its other sticker
    int32_t other;
  } cases[] = {
      {"MiddleRight", algorithms::kMiddleRight, {FRONT, 1}, {TOP, 7}, ORANGE},
      {"MiddleLeft", algorithms::kMiddleLeft, {FRONT, 1}, {TOP, 7}, RED},
      {"InsertRight", algorithms::kInsertRight, {LEFT, 1}, {TOP, 3}, ORANGE},
      {"InsertLeft", algorithms::kInsertLeft, {RIGHT, 1}, {TOP, 5}, RED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Grid before = CaseOf(c.sequence);
    // The first layer is solved before the sequence as well as after it, so the sequence as a
    // whole leaves it alone.
    EXPECT_TRUE(IsStep2Layer1Complete(before));
    EXPECT_EQ(At(before, c.side), GREEN);
    EXPECT_EQ(At(before, c.top), c.other);
  }
  // Run on a solved slot, the right insertion takes its edge out.
  const Grid out = Apply(SolvedGrid(), algorithms::kInsertRight);
  EXPECT_TRUE(IsStep2Layer1Complete(out));
  // The front-right edge is green on the front and orange on the right when solved; at least one
  // of the two must have changed.
  EXPECT_FALSE(out[FRONT][5] == GREEN && out[RIGHT][3] == ORANGE);
}

TEST(Algorithms, LastLayerSequencesKeepTheFirstTwoLayers) {
  for (const auto& s : kSequences) {
    if (std::string_view(s.name).starts_with("Top")) {
      SCOPED_TRACE(s.name);
      // Starting from the solved cube, any piece of the lower two layers left out of place would
      // show here.
      EXPECT_TRUE(IsLayer2Complete(Apply(SolvedGrid(), s.sequence)));
    }
  }
}

TEST(Algorithms, CrossSequencesMakeTheCrossFromTheirShape) {
  const struct {
    const char* name;
    std::string_view sequence;
    // Cells 3 and 5 lie left and right of the centre and form the line; 1 and 3 lie behind it and
    // to its left and form the L.
    std::array<bool, 4> yellow;  // Top 1, 3, 5, 7 before the sequence
  } cases[] = {
      {"TopCross: the line across", algorithms::kTopCross, {false, true, true, false}},
      {"TopCrossTurn: the L at the back and left",
       algorithms::kTopCrossTurn,
       {true, true, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Grid before = CaseOf(c.sequence);
    // Only the yellow on top is compared, as these shapes say nothing about where the edges
    // belong.
    const std::array<bool, 4> shown = {before[TOP][1] == YELLOW, before[TOP][3] == YELLOW,
                                       before[TOP][5] == YELLOW, before[TOP][7] == YELLOW};
    EXPECT_EQ(shown, c.yellow);
  }
}

TEST(Algorithms, CornerSwapCyclesThreeTopCornersAndTheEdgeCyclesThreeTopEdges) {
  const Grid swapped = Apply(SolvedGrid(), algorithms::kTopCornersSwap);
  // Slots UFR UFL UBL UBR: all but the front-left one move; no edge moves.
  EXPECT_EQ(MovedSlots(swapped, pieces::kCorners, pieces::kCornerHomeColours),
            (std::vector<int>{0, 2, 3}));
  // With MovedSlots also noticing flips, an empty list means that the edges are neither moved nor
  // turned over.
  EXPECT_TRUE(MovedSlots(swapped, pieces::kEdges, pieces::kEdgeHomeColours).empty());

  for (std::string_view edges : {algorithms::kTopEdges, algorithms::kTopEdgesOtherWay}) {
    const Grid cycled = Apply(SolvedGrid(), edges);
    // Slots UR UF UL UB: the back one stays; no corner moves.
    EXPECT_EQ(MovedSlots(cycled, pieces::kEdges, pieces::kEdgeHomeColours),
              (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(MovedSlots(cycled, pieces::kCorners, pieces::kCornerHomeColours).empty());
  }
  // Both cycle the same three edges, in opposite directions, so one after the other changes
  // nothing.
  EXPECT_EQ(Apply(Apply(SolvedGrid(), algorithms::kTopEdges), algorithms::kTopEdgesOtherWay),
            SolvedGrid());
}

}  // namespace
