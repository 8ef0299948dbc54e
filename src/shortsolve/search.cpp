/*
 * Solves a cube in two phases by iterative deepening. Run prepares up to six equivalent starts and
 * tries each at growing phase-1 lengths; Phase1 walks coordinates into the subgroup, Phase2Start
 * converts the finished path into phase-2 coordinates, and Phase2 looks for the rest. Record
 * stores a solution and lowers best_, so that later ones must be shorter. True from Phase1 or
 * Phase2Start means stop the whole search, whereas true from Phase2 means solved. The phases share
 * path1_, corners_, edges_ and valid_, so whoever changes path1_ must lower valid_.
 */
#include "shortsolve/search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstring>

#include "shortsolve/coordinates.h"

namespace shortsolve {
namespace {

// Face-rule cut: `move` may follow `last` (-1 for none).
constexpr bool MayFollow(int move, int last) {
  if (last < 0) return true;
  const int face = FaceOf(move);
  const int lastFace = FaceOf(last);
  // Turns of opposite faces commute, so only one order is kept: D (3) may follow U (0), but U may
  // not follow D.
  return face != lastFace && (face % 3 != lastFace % 3 || face > lastFace);
}

// The face turns, and the phase-2 moves by phase-2 index, that may follow
// each face turn, [last + 1] (-1 for none).
constexpr std::array<uint32_t, kMoves + 1> kFollowers = [] {
  std::array<uint32_t, kMoves + 1> masks{};
  for (int last = -1; last < kMoves; ++last)
    for (int m = 0; m < kMoves; ++m)
      if (MayFollow(m, last)) masks[static_cast<size_t>(last + 1)] |= 1u << m;
  return masks;
}();
constexpr std::array<uint32_t, kMoves + 1> kPhase2Followers = [] {
  std::array<uint32_t, kMoves + 1> masks{};
  for (int last = -1; last < kMoves; ++last)
    for (size_t p = 0; p < kPhase2Moves; ++p)
      if (MayFollow(kPhase2Move[p], last)) masks[static_cast<size_t>(last + 1)] |= 1u << p;
  return masks;
}();
// The last phase-1 move leaves the subgroup's moves: a quarter turn of R,
// L, F or B.
constexpr uint32_t kPhase1Ends =
    1u << 3 | 1u << 5 | 1u << 6 | 1u << 8 | 1u << 12 | 1u << 14 | 1u << 15 | 1u << 17;

inline unsigned LowestMove(uint32_t moves) {
  return static_cast<unsigned>(std::countr_zero(moves));
}

// Phase 2 is not searched deeper than this while a shorter phase 2 after a
// longer phase 1 may still be found: deep phase-2 searches cost more than
// they bring, and a phase 1 of up to 9 moves then gives only solutions of
// 20 or fewer. A search that ends with nothing runs again without the cap.
constexpr int kPhase2Cap = 11;

// Only the corner permutation is filled in, which is enough to tell which slots hold the Top layer
// corners.
PieceCube CornersOf(const uint8_t* cp) {
  PieceCube cube;
  std::memcpy(cube.cp.data(), cp, 8);
  return cube;
}

}  // namespace

// A steady clock does not jump when the system time is changed, so differences between two
// readings can be relied on as durations.
double NowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool Search::OutOfTime(bool haveSolution) {
  const double elapsed = NowMs() - startTime_;
  // The time limit ends the search with or without a solution, and 0 or less switches it off. The
  // budget below counts only once a solution exists, and does not set timedOut.
  if (limits_.timeLimitMs > 0 && elapsed >= limits_.timeLimitMs) {
    result_.timedOut = true;
    return true;
  }
  return haveSolution && elapsed >= limits_.budgetMs && SearchedOn();
}

SearchResult Search::Run(const PieceCube& cube, const Limits& limits) {
  limits_ = limits;
  result_ = SearchResult{};
  startTime_ = NowMs();
  // best_ is an exclusive bound, so a solution of exactly maxLength moves is still accepted.
  best_ = limits.maxLength + 1;

  const Symmetries& sym = GetSymmetries();
  std::vector<Start> starts;
  PieceCube turned = cube;
  for (int urf = 0; urf < 3; ++urf) {
    for (int inverse = 0; inverse < 2; ++inverse) {
      Start s;
      s.cube = inverse ? Inverse(turned) : turned;
      s.urf = urf;
      s.inverse = inverse != 0;
      // A symmetric cube gives the same start more than once, and searching it again would bring
      // nothing new. The solved cube keeps a single start.
      const bool seen = std::any_of(starts.begin(), starts.end(),
                                    [&](const Start& o) { return o.cube == s.cube; });
      if (seen) continue;
      s.twist = t_.TwistWord(Twist::Get(s.cube));
      s.flip = t_.FlipWord(Flip::Get(s.cube));
      s.slice = static_cast<unsigned>(Slice::Get(s.cube));
      s.entries = t_.Phase1EntriesOf(s.twist, s.flip, s.slice);
      starts.push_back(s);
    }
    turned = Conjugate(turned, sym.urf);
  }
  // Lower bounds on each start's phase-1 length; a start sits out until depth1 reaches its bound.
  std::vector<int> bounds;
  for (const Start& s : starts) bounds.push_back(Tables::Phase1Bound(s.entries));

  bool stopped = false;
  capPhase2_ = true;
  for (int round = 0; round < 2 && !stopped; ++round) {
    capped_ = false;
    // best_ falls as solutions are recorded, so this loop shortens itself while it runs.
    for (int depth1 = 0; depth1 < best_ && !stopped; ++depth1) {
      for (size_t i = 0; i < starts.size() && !stopped; ++i) {
        if (bounds[i] > depth1) continue;
        start_ = &starts[i];
        std::memcpy(corners_[0], start_->cube.cp.data(), 8);
        std::memcpy(edges_[0], start_->cube.ep.data(), 12);
        // Level 0 now holds this start's permutations, and the levels above it still belong to the
        // previous start, so they must be derived again.
        valid_ = 0;
        // Phase1 expects at least one move to go. A start that is already in the subgroup goes
        // straight to phase 2.
        stopped = depth1 == 0 ? Phase2Start(0)
                              : Phase1(start_->twist, start_->flip, start_->slice, start_->entries,
                                       0, depth1, -1);
      }
    }
    if (!capped_) break;  // the cap cut nothing: the search was complete
    // The second round keeps best_ from the first, so it can only find shorter solutions than one
    // already recorded.
    capPhase2_ = false;
  }
  // stopped is set both by the clock and by settling for a solution; exhausted means that the
  // loops ran to their end.
  result_.exhausted = !stopped;
  result_.elapsedMs = NowMs() - startTime_;
  return result_;
}

bool Search::Phase1(uint32_t twist, uint32_t flip, unsigned slice, const Phase1Entries& entries,
                    int depth, int togo, int last) {
  // Without a budget, the first solution is enough once SearchedOn agrees.
  if (result_.found && limits_.budgetMs <= 0 && SearchedOn()) return true;
  // The clock is read only once in 1024 nodes, to keep its cost out of the inner loop.
  if ((++result_.phase1Nodes & 1023) == 0 && OutOfTime(result_.found)) return true;
  // Only the moves whose children every table allows.
  uint32_t moves =
      t_.Phase1Toward(entries, twist, flip, togo) & kFollowers[static_cast<size_t>(last + 1)];
  // Ending on a move such as U or R2 would mean that the cube was in the subgroup before it, which
  // a shorter phase 1 already covers.
  if (togo == 1) {
    // Each of these lands in the subgroup.
    for (moves &= kPhase1Ends; moves != 0; moves &= moves - 1) {
      path1_[depth] = static_cast<uint8_t>(LowestMove(moves));
      if (valid_ > depth) valid_ = depth;
      if (Phase2Start(depth + 1)) return true;
    }
    return false;
  }
  for (; moves != 0; moves &= moves - 1) {
    const unsigned m = LowestMove(moves);
    const uint32_t twist2 = t_.TwistAfter(twist, m);
    const uint32_t flip2 = t_.FlipAfter(flip, m);
    const unsigned slice2 = t_.SliceAfter(slice, m);
    path1_[depth] = static_cast<uint8_t>(m);
    // Level depth depends only on the moves before this one, so it stays valid and those above do
    // not. If move 5 changes when valid_ is 8, valid_ becomes 5 and Phase2Start(8) rebuilds levels
    // 6 to 8.
    if (valid_ > depth) valid_ = depth;
    if (Phase1(twist2, flip2, slice2, t_.Phase1EntriesOf(twist2, flip2, slice2), depth + 1,
               togo - 1, static_cast<int>(m)))
      return true;
  }
  return false;
}

bool Search::Phase2Start(int depth1) {
  // Longest phase 2 that still beats best_: with best_ = 21 and 8 moves in phase 1, 12 remain, for
  // a total of 20.
  int maxDepth2 = best_ - 1 - depth1;
  if (maxDepth2 < 0) return false;
  if (capPhase2_ && maxDepth2 > kPhase2Cap) {
    maxDepth2 = kPhase2Cap;
    // Tells Run that something was left out, so that it makes a second round without the cap.
    capped_ = true;
  }
  ++result_.phase2Starts;
  // Bring the permutations up to the end of the path.
  for (int k = valid_; k < depth1; ++k) {
    const PieceCube& move = MoveCube(path1_[k]);
    for (size_t i = 0; i < 8; ++i) corners_[k + 1][i] = corners_[k][move.cp[i]];
    for (size_t i = 0; i < 12; ++i) edges_[k + 1][i] = edges_[k][move.ep[i]];
  }
  valid_ = depth1;

  const int cpermRaw = PermutationIndex(corners_[depth1], 8);
  // Class and symmetry are packed into one number: class 5 with symmetry 3 is 83, and 83 >> 4 and
  // 83 & 15 give them back.
  const unsigned cperm =
      static_cast<unsigned>(t_.cperm.classIndex[static_cast<size_t>(cpermRaw)]) * 16u +
      t_.cperm.symOf[static_cast<size_t>(cpermRaw)];
  uint8_t middle[4];
  // In the subgroup, slots 8 to 11 hold just the edges FR to BR, so subtracting FR leaves a
  // permutation of 0..3, as PermutationIndex needs. For the same reason the first eight slots hold
  // 0..7 below.
  for (int i = 0; i < 4; ++i) middle[i] = static_cast<uint8_t>(edges_[depth1][8 + i] - FR);
  const unsigned mperm = static_cast<unsigned>(PermutationIndex(middle, 4));
  // The corner table first: it often cuts before the edges are read.
  const uint32_t corners =
      t_.cpermMPermPrune[(cperm >> 4) * MPerm::kSize + t_.mpermToClass[mperm][cperm & 15u]];
  if (Phase2Entry::Distance(corners) > maxDepth2) return false;
  const int epermRaw = PermutationIndex(edges_[depth1], 8);
  const unsigned eperm =
      static_cast<unsigned>(t_.eperm.classIndex[static_cast<size_t>(epermRaw)]) * 16u +
      t_.eperm.symOf[static_cast<size_t>(epermRaw)];
  const unsigned ccomb = static_cast<unsigned>(CComb::Get(CornersOf(corners_[depth1])));
  const Phase2Entries entries = t_.Phase2EntriesOf(cperm, eperm, mperm, ccomb);
  const int bound = Tables::Phase2Bound(entries);
  if (bound > maxDepth2) return false;

  // Handing over the last phase-1 move applies the face rule across the join: after R, phase 2
  // does not begin with R2.
  const int last = depth1 > 0 ? path1_[depth1 - 1] : -1;
  // Starting at the lower bound and growing by one makes the first hit the shortest that this path
  // allows, so deeper tries are not needed after it.
  for (int depth2 = bound; depth2 <= maxDepth2; ++depth2) {
    if (Phase2(cperm, eperm, mperm, ccomb, entries, 0, depth2, last)) {
      Record(depth1, depth2);
      // Returning false after a solution keeps the search going for a shorter one.
      return SearchedOn() && (limits_.budgetMs <= 0 || OutOfTime(true));
    }
  }
  return false;
}

bool Search::Phase2(unsigned cperm, unsigned eperm, unsigned mperm, unsigned ccomb,
                    const Phase2Entries& entries, int depth, int togo, int last) {
  ++result_.phase2Nodes;
  // Reached only from Phase2Start with a bound of 0, because deeper calls finish at togo == 1.
  if (togo == 0) return true;  // every distance is 0: solved
  uint32_t moves = t_.Phase2Toward(entries, cperm, eperm, togo) &
                   kPhase2Followers[static_cast<size_t>(last + 1)];
  if (togo == 1) {  // each of these solves the cube
    if (moves == 0) return false;
    path2_[depth] = kPhase2Move[LowestMove(moves)];
    return true;
  }
  for (; moves != 0; moves &= moves - 1) {
    const unsigned p = LowestMove(moves);
    const unsigned cperm2 = t_.CPermAfter(cperm, p);
    const unsigned eperm2 = t_.EPermAfter(eperm, p);
    const unsigned mperm2 = t_.mpermMove[mperm][p];
    const unsigned ccomb2 = t_.ccombMove[ccomb][p];
    path2_[depth] = kPhase2Move[p];
    // The last argument is the face turn, not p, because the follower table is indexed by face
    // turns.
    if (Phase2(cperm2, eperm2, mperm2, ccomb2, t_.Phase2EntriesOf(cperm2, eperm2, mperm2, ccomb2),
               depth + 1, togo - 1, kPhase2Move[p]))
      return true;
  }
  return false;
}

void Search::Record(int depth1, int depth2) {
  // Set by the first solution only, so that later improvements do not extend the search.
  if (!result_.found) searchOnUntil_ = Phase2Steps() + limits_.searchOnNodes;
  best_ = depth1 + depth2;
  result_.found = true;
  std::vector<uint8_t> moves(path1_, path1_ + depth1);
  moves.insert(moves.end(), path2_, path2_ + depth2);
  // Moves that solve the inverse cube solve the cube itself when reversed and each inverted: R U2
  // F becomes F' U2 R'.
  if (start_->inverse) {
    std::reverse(moves.begin(), moves.end());
    for (uint8_t& m : moves) m = static_cast<uint8_t>(InverseMove(m));
  }
  // Back from the conjugated frame: the original move M has urfMove[M] = M'.
  const Symmetries& sym = GetSymmetries();
  // back inverts the urfMove table. It is applied once for each conjugation the start went
  // through, so twice for urf = 2.
  uint8_t back[kMoves];
  for (int m = 0; m < kMoves; ++m)
    back[sym.urfMove[static_cast<size_t>(m)]] = static_cast<uint8_t>(m);
  for (uint8_t& m : moves)
    for (int k = 0; k < start_->urf; ++k) m = back[m];
  result_.moves = std::move(moves);
}

}  // namespace shortsolve
