// The two-phase search: iterative deepening (IDA*) over phase 1, from the
// cube to the subgroup <U, D, R2, L2, F2, B2>, and for every phase-1 path
// found, IDA* over phase 2 to the solved cube with the moves that are left.
//
// The search runs on six versions of the cube at once, each phase-1 depth in
// turn: the cube, the cube seen along the other two axes (conjugated by the
// diagonal rotation), and the inverses of these three. They have different
// phase-1 paths, so a short solution turns up sooner in one of them. Cut-offs:
// no face follows itself, opposite faces come in one order only, a phase-1
// path ends with a quarter turn of R, L, F or B (else a shorter one reaches
// the subgroup too), phase 2 starts on another face, and a phase-1 path goes
// into phase 2 only when the phase-2 tables allow the moves left.
//
// Once a solution of at most maxLength moves is found the search goes on for
// a shorter one for searchOnNodes more steps of phase 2, and until budgetMs
// have passed since the start, then returns the shortest it has.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cube/piece_cube.h"
#include "shortsolve/tables.h"

namespace shortsolve {

// The piece level is the cube's (cube/piece_cube.h).
using namespace pieces;

struct Limits {
  // The longest solution wanted, in face turns. One of 20 or fewer always
  // exists and is found; a shorter limit may take long or find none.
  int maxLength = 21;
  // Once a solution is found, look on for a shorter one for this many more
  // steps of phase 2 (every phase-1 path that reaches the subgroup counts
  // one, every phase-2 node one): a fixed amount of work, the same on every
  // machine, so that the same cube always gets the same solution. 0 (with
  // no budgetMs) returns the first solution: at 21 moves with phase 2 held
  // back at first it is 20.34 moves on average, and 20 steps more would
  // save 0.07 moves for a fifth more work.
  long searchOnNodes = 0;
  // Once a solution is found, also look on until this many milliseconds
  // have passed since the start.
  double budgetMs = 0;
  // Give up after this many milliseconds, with the best solution found so
  // far or none; 0 never gives up.
  double timeLimitMs = 0;
};

// Milliseconds of a steady clock.
double NowMs();

struct SearchResult {
  bool found = false;
  std::vector<uint8_t> moves;  // face-turn codes (cube/move.h), in the cube's own frame
  // Nothing shorter than the result (or nothing at all within maxLength)
  // exists among the phase-1 paths of every length: the search ran out.
  bool exhausted = false;
  bool timedOut = false;
  long phase1Nodes = 0;
  long phase2Starts = 0;  // phase-1 paths that reached the subgroup
  long phase2Nodes = 0;
  double elapsedMs = 0;
};

class Search {
 public:
  explicit Search(const Tables& tables) : t_(tables) {}
  // `cube` must be solvable (a product of face turns).
  SearchResult Run(const PieceCube& cube, const Limits& limits);

 private:
  // A cube phase 1 starts from: one of the six versions of the cube, with
  // pre-moves P before it (P * version; its solution A then P solves the
  // version).
  struct Start {
    PieceCube cube;
    Phase1Node node{};
    int bound = 0;         // its phase-1 bound
    int urf = 0;           // conjugated by the diagonal rotation this many times
    bool inverse = false;  // the inverse cube
    uint8_t preLength = 0;
    std::array<uint8_t, 4> pre{};  // in the order they are turned
  };
  // The starts with `length` pre-moves, made from those with one fewer.
  void AddStarts(int length);
  // Every start at a depth (phase-1 moves and pre-moves).
  bool SearchDepth(int depth);
  // The phase-2 searches held back by the cap, at every depth.
  bool MakeUp();

  bool Phase1(const Phase1Node& node, int depth, int togo, int last);
  bool Phase2Start(int depth1);
  bool Phase2(const Phase2Node& node, int depth, int togo, int last);
  bool OutOfTime(bool haveSolution);
  // The work that looking on is measured in.
  long Phase2Steps() const { return result_.phase2Starts + result_.phase2Nodes; }
  bool SearchedOn() const { return Phase2Steps() >= searchOnUntil_; }
  void Record(int depth1, int depth2);

  const Tables& t_;
  Limits limits_;
  std::vector<Start> starts_;
  // Cubes with pre-moves of the newest length, also those whose first
  // pre-move is no start (it keeps the subgroup): the next length's
  // pre-moves go before them.
  std::vector<Start> preCubes_;
  int preLengths_ = 0;  // the pre-move lengths in starts_
  const Start* start_ = nullptr;
  int best_ = 0;  // length of the best solution so far, or maxLength + 1
  SearchResult result_;
  long searchOnUntil_ = 0;  // the phase-2 steps at which looking on ends
  double startTime_ = 0;
  int cap_ = 0;    // phase 2 is held to this many moves
  int floor_ = 0;  // and searched from this many on
  std::array<bool, 32> heldBack_{};  // by depth: a phase 2 was held back
  uint8_t path1_[32] = {};
  uint8_t path2_[32] = {};
  // Corner and edge permutations after each phase-1 move of the current
  // path, valid up to index valid_.
  uint8_t corners_[32][8] = {};
  uint8_t edges_[32][12] = {};
  int valid_ = 0;
};

}  // namespace shortsolve
