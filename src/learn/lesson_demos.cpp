#include "learn/lesson_demos.h"

#include <array>
#include <optional>
#include <string_view>

#include "app/text_keys.h"
#include "cube/pieces.h"
#include "cube/turns.h"
#include "learn/course.h"
#include "learn/hints.h"
#include "learn/method_moves.h"

namespace learn {

namespace {

// The turns (in the cube's frame) that set each case up from the solved cube.
// Each was found so that the solver's moves for the stage are exactly one
// case of its tables; the learning tests hold them to it.
constexpr std::array<std::array<std::string_view, 4>, kLessons> kSetups = {{
    // White cross: the green-white edge on top with white up; on top with
    // white towards you; in the middle layer; in its place but flipped.
    {"F F", "F L' U' L", "F'", "F D' L D"},
    // White corners: the green-orange-white corner on top with white to the
    // front; to the right; on top; in its place but twisted.
    {"F' U F", "R U' R'", "F' R' F F R F", "R U' R' F' U' F"},
    // Middle layer: an edge going right; going left; in its slot the wrong
    // way round.
    {"F' U' F U R U R' U'", "F U' F' U' L' U L U", "U R U' R' U' F' U F U U U R U' R' U' F' U F",
     ""},
    // Yellow cross: a line; an L; a dot.
    {"F U R U' R' F'", "F R U R' U' F'", "F R U R' U' F' U' U' F U R U' R' F'", ""},
    // Yellow face: the one yellow corner at the front left; elsewhere.
    {"R U' U' R' U' R U' R'", "R U R' U R U U R' U U R U R' U R U U R'", "", ""},
    // Last-layer corners: one pair in place at the back; none.
    {"U R' R' B' B' R F R' B' B' R F' R",
     "R' F R' B B R F' R' B B R R U R' F R' B B R F' R' B B R R", "", ""},
    // Last-layer edges: three to cycle one way; the other way.
    {"F' F' U' R' L F' F' R L' U' F' F'", "F' F' U R' L F' F' R L' U F' F'", "", ""},
}};

// Whether the sticker at `facelet` of the solved cube matters up to the stage
// of `lesson`.
bool Matters(int lesson, notation::Facelet facelet) {
  if (facelet.sticker == 4) return true;  // centres
  // The piece the sticker belongs to, and its sticker on Top if any.
  for (const pieces::Edge& edge : pieces::kEdges) {
    for (const notation::Facelet& on : edge) {
      if (on != facelet) continue;
      const bool bottom = edge[0].face == BOTTOM;
      const bool top = edge[0].face == TOP;
      if (bottom) return true;
      if (!top) return lesson >= 3;
      return lesson >= 7 || (lesson >= 4 && facelet.face == TOP);
    }
  }
  for (const pieces::Corner& corner : pieces::kCorners) {
    for (const notation::Facelet& on : corner) {
      if (on != facelet) continue;
      if (corner[0].face == BOTTOM) return lesson >= 2;
      return lesson >= 6 || (lesson >= 5 && facelet.face == TOP);
    }
  }
  return true;
}

}  // namespace

int DemoCount(int lesson) {
  if (!IsLesson(lesson)) return 0;
  int count = 0;
  for (std::string_view setup : kSetups[static_cast<size_t>(lesson - 1)])
    if (!setup.empty()) ++count;
  return count;
}

Demo DemoOf(int lesson, int index) {
  Demo demo;
  demo.start = SolvedGrid();
  if (index < 0 || index >= DemoCount(lesson)) return demo;
  const Lesson& stage = LessonOf(lesson);
  Grid cube = SolvedGrid();
  const std::vector<notation::Move> setup =
      notation::Read(kSetups[static_cast<size_t>(lesson - 1)][static_cast<size_t>(index)],
                     notation::kAppHold)
          .moves;
  cube = turns::Turned(cube, setup);
  demo.start = ShowOnlyStage(lesson, SolvedGrid());
  demo.start = turns::Turned(demo.start, setup);
  const std::optional<method::Solution> sets = SolveInSets(cube);
  if (!sets) return demo;
  demo.turns = UntilStageDone(lesson, cube, TurnsOfSets(*sets, stage.firstSet, stage.lastSet));
  for (int set = stage.firstSet; set <= stage.lastSet; ++set) {
    const std::vector<method::Step>& steps = sets->sets[static_cast<size_t>(set)];
    if (!steps.empty() && !steps.front().moves.empty()) {
      demo.side = TaughtSide(set, steps.front());
      break;
    }
  }
  return demo;
}

player::Track TaughtTrack(const Grid& start, int side, const std::vector<notation::Move>& turns) {
  player::Track track;
  track.start = start;
  const int held = side >= FRONT && side <= LEFT ? side : FRONT;
  track.pose = {YELLOW, kSolvedFaceColours[static_cast<size_t>(held)]};
  for (const notation::Move& turn : turns)
    track.moves.push_back(
        {turn, player::MoveLabel(notation::TokenOf(notation::InHold(turn, notation::SideHold(held))))});
  return track;
}

Grid GoalOf(int lesson) {
  return ShowOnlyStage(lesson, SolvedGrid());
}

Grid ShowOnlyStage(int lesson, const Grid& grid) {
  Grid shown = grid;
  for (int face = 0; face < 6; ++face)
    for (int sticker = 0; sticker < 9; ++sticker)
      if (!Matters(lesson, {face, sticker})) shown[face][sticker] = notation::kNoColour;
  return shown;
}

std::string DemoKey(int lesson, int index) {
  return text_keys::LessonKey(lesson, "Case", index + 1);
}

}  // namespace learn
