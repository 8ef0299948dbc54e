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

// Lehmer code of a permutation of 0..7 and the parity of its inversions.
inline unsigned PermutationIndex8(const uint8_t* perm, unsigned& odd) {
  unsigned index = 0;
  unsigned inversions = 0;
  for (int i = 0; i < 7; ++i) {
    unsigned smaller = 0;
    for (int j = i + 1; j < 8; ++j) smaller += perm[j] < perm[i];
    index = index * static_cast<unsigned>(8 - i) + smaller;
    inversions += smaller;
  }
  odd = inversions & 1u;
  return index;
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

// Pre-moves widen the search at a depth: each sequence gives a start with
// phase-1 paths of its own, while the moves left for phase 2 are those of
// the depth, so that a depth yields more solutions before the next, which
// costs about thirteen times as much. Sequences of p moves are tried from
// depth kPreMoveDepth[p] on (short phase-1 searches find little, and the
// longer sequences are many: 48, 750 and 10,000 starts).
constexpr int kMaxPreMoves = 3;
constexpr std::array<int, kMaxPreMoves + 1> kPreMovePhase2 = {99, 12, 10, 8};

// Phase 2 is first held to kPhase2Cap moves where more are left: deep
// phase-2 searches cost more than they bring while a longer phase 1 may
// still give a solution as short, and the first solution found is then
// shorter (at 21 moves a phase 1 of up to 9 moves gives only solutions of
// 20 or fewer). The phase-2 searches held back are made up once the
// search reaches kMakeUpAfter depths past the first that holds nothing
// back, so that a cube that needs them does not wait for the much dearer
// deeper depths.
constexpr int kPhase2Cap = 11;
constexpr int kMakeUpAfter = 1;

void Search::AddStarts(int length) {
  // P = q * (sequence of length - 1): a new first pre-move before each.
  const std::vector<Start> before = std::move(preCubes_);
  preCubes_.clear();
  for (const Start& b : before) {
    for (int q = 0; q < kMoves; ++q) {
      if (b.preLength > 0 && !MayFollow(b.pre[0], q)) continue;
      Start s = b;
      s.cube = Multiply(MoveCube(q), b.cube);
      for (int k = b.preLength; k > 0; --k)
        s.pre[static_cast<size_t>(k)] = s.pre[static_cast<size_t>(k - 1)];
      s.pre[0] = static_cast<uint8_t>(q);
      s.preLength = static_cast<uint8_t>(length);
      if (length < kMaxPreMoves) preCubes_.push_back(s);
      // A first pre-move of the subgroup gives the phase-1 paths of the
      // cube without it.
      if (!(kPhase1Ends >> q & 1u)) continue;
      s.node = t_.Phase1NodeOf(s.cube);
      s.bound = t_.Phase1Bound(s.node);
      starts_.push_back(s);
    }
  }
  preLengths_ = length;
}

bool Search::SearchDepth(int depth) {
  for (int length = 0; length <= kMaxPreMoves; ++length) {
    const int depth1 = depth - length;
    if (best_ - 1 - depth > kPreMovePhase2[static_cast<size_t>(length)]) break;
    // Made when first needed: most cubes are solved before.
    if (length > preLengths_) AddStarts(length);
    for (size_t i = 0; i < starts_.size(); ++i) {
      if (starts_[i].preLength != length || starts_[i].bound > depth1) continue;
      start_ = &starts_[i];
      std::memcpy(corners_[0], start_->cube.cp.data(), 8);
      std::memcpy(edges_[0], start_->cube.ep.data(), 12);
      valid_ = 0;
      if (depth1 == 0 ? Phase2Start(0) : Phase1(start_->node, 0, depth1, -1)) return true;
    }
  }
  return false;
}

bool Search::MakeUp() {
  cap_ = 99;
  floor_ = kPhase2Cap + 1;
  for (int depth = 0; depth < best_ - 1 - kPhase2Cap; ++depth) {
    if (!heldBack_[static_cast<size_t>(depth)]) continue;
    heldBack_[static_cast<size_t>(depth)] = false;
    if (SearchDepth(depth)) return true;
  }
  cap_ = kPhase2Cap;
  floor_ = 0;
  return false;
}

SearchResult Search::Run(const PieceCube& cube, const Limits& limits) {
  limits_ = limits;
  result_ = SearchResult{};
  startTime_ = NowMs();
  best_ = limits.maxLength + 1;
  searchOnUntil_ = 0;
  cap_ = kPhase2Cap;
  floor_ = 0;
  heldBack_.fill(false);

  const Symmetries& sym = GetSymmetries();
  starts_.clear();
  PieceCube turned = cube;
  for (int urf = 0; urf < 3; ++urf) {
    for (int inverse = 0; inverse < 2; ++inverse) {
      Start s;
      s.cube = inverse ? Inverse(turned) : turned;
      s.urf = urf;
      s.inverse = inverse != 0;
      const bool seen = std::any_of(starts_.begin(), starts_.end(),
                                    [&](const Start& o) { return o.cube == s.cube; });
      if (seen) continue;
      s.node = t_.Phase1NodeOf(s.cube);
      s.bound = t_.Phase1Bound(s.node);
      starts_.push_back(s);
    }
    turned = Conjugate(turned, sym.urf);
  }
  preCubes_ = starts_;
  preLengths_ = 0;

  bool stopped = false;
  for (int depth = 0; depth < best_ && !stopped; ++depth) {
    if (depth >= best_ - 1 - kPhase2Cap + kMakeUpAfter) stopped = MakeUp();
    if (!stopped) stopped = SearchDepth(depth);
  }
  if (!stopped) stopped = MakeUp();
  result_.exhausted = !stopped;
  result_.elapsedMs = NowMs() - startTime_;
  return result_;
}

bool Search::Phase1(const Phase1Node& n, int depth, int togo, int last) {
  if (result_.found && limits_.budgetMs <= 0 && SearchedOn()) return true;
  if ((++result_.phase1Nodes & 1023) == 0 && OutOfTime(result_.found)) return true;
  // The moves the two tables that know their moves allow; of those, the
  // children the (twist, flip) table allows, for the cube and for the cube
  // seen through kConj, looked at without a branch on the outcome, so that
  // their reads overlap and no guess goes wrong.
  uint32_t open = t_.Phase1Toward(n, togo) & kFollowers[static_cast<size_t>(last + 1)];
  if (togo == 1) open &= kPhase1Ends;  // each of these lands in the subgroup
  const int within = togo - 1;
  std::array<Phase1Node, kMoves> c;
  for (uint32_t ms = open; ms != 0; ms &= ms - 1) {
    const unsigned m = LowestMove(ms);
    c[m].twist = static_cast<uint16_t>(t_.TwistAfter(n.twist, m));
    c[m].flip = static_cast<uint16_t>(t_.FlipAfter(n.flip, m));
    c[m].flipConj = static_cast<uint16_t>(t_.FlipAfter(n.flipConj, t_.conjMove[m]));
    const int bound = std::max(t_.TwistFlipDistance(c[m].twist, c[m].flip),
                               t_.TwistFlipDistance(t_.twistConj[c[m].twist], c[m].flipConj));
    open &= ~(static_cast<uint32_t>(bound > within) << m);
  }
  for (; open != 0; open &= open - 1) {
    const unsigned m = LowestMove(open);
    path1_[depth] = static_cast<uint8_t>(m);
    if (valid_ > depth) valid_ = depth;
    if (togo == 1) {
      if (Phase2Start(depth + 1)) return true;
    } else {
      c[m].slice = static_cast<uint16_t>(t_.SliceAfter(n.slice, m));
      if (Phase1(c[m], depth + 1, togo - 1, static_cast<int>(m))) return true;
    }
  }
  return false;
}

bool Search::Phase2Start(int depth1) {
  const int depth = depth1 + start_->preLength;
  int maxDepth2 = best_ - 1 - depth;
  if (maxDepth2 > cap_) {
    maxDepth2 = cap_;
    heldBack_[static_cast<size_t>(depth)] = true;
  }
  if (maxDepth2 < 0) return false;
  ++result_.phase2Starts;
  // Bring the permutations up to the end of the path.
  for (int k = valid_; k < depth1; ++k) {
    const PieceCube& move = MoveCube(path1_[k]);
    for (size_t i = 0; i < 8; ++i) corners_[k + 1][i] = corners_[k][move.cp[i]];
    for (size_t i = 0; i < 12; ++i) edges_[k + 1][i] = edges_[k][move.ep[i]];
  }
  valid_ = depth1;

  // The corner table first: it often cuts before the edges are read.
  const uint8_t* corners = corners_[depth1];
  const uint8_t* edges = edges_[depth1];
  unsigned odd = 0;
  Phase2Node n;
  n.cperm = t_.cpermPacked[PermutationIndex8(corners, odd)];
  uint8_t middle[4];
  for (int i = 0; i < 4; ++i) middle[i] = static_cast<uint8_t>(edges[8 + i] - FR);
  n.mperm = static_cast<uint8_t>(PermutationIndex(middle, 4));
  int bound = Phase2Table::Distance(t_.CPermMPermEntry(n.cperm, n.mperm));
  if (bound > maxDepth2) return false;
  unsigned edgesOdd = 0;
  n.eperm = t_.epermPacked[PermutationIndex8(edges, edgesOdd)];
  bound = std::max(bound, Phase2Table::Distance(t_.EPermMPermEntry(n.eperm, n.mperm)));
  if (bound > maxDepth2) return false;
  unsigned ccomb = 0;
  for (int p = 0, k = 0; p < 8; ++p) {
    static constexpr std::array<std::array<uint8_t, 5>, 8> kBinomial = {
        {{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0},
         {1, 4, 6, 4, 1}, {1, 5, 10, 10, 5}, {1, 6, 15, 20, 15}, {1, 7, 21, 35, 35}}};
    if (corners[p] < DFR) ccomb += kBinomial[static_cast<size_t>(p)][static_cast<size_t>(++k)];
  }
  n.ccombParity = static_cast<uint8_t>(ccomb + (odd ? CComb::kSize : 0));
  bound = std::max(bound, t_.EPermCCombParityDistance(n.eperm, n.ccombParity));
  if (bound > maxDepth2) return false;

  const int last = depth1 > 0 ? path1_[depth1 - 1] : -1;
  for (int depth2 = std::max(bound, floor_); depth2 <= maxDepth2; ++depth2) {
    if (Phase2(n, 0, depth2, last)) {
      Record(depth1, depth2);
      return SearchedOn() && (limits_.budgetMs <= 0 || OutOfTime(true));
    }
  }
  return false;
}

bool Search::Phase2(const Phase2Node& n, int depth, int togo, int last) {
  ++result_.phase2Nodes;
  if (togo == 0) return true;  // every distance is 0: solved
  // As in phase 1: the moves of two tables, then the third for those.
  uint32_t open = t_.Phase2Toward(n, togo) & kPhase2Followers[static_cast<size_t>(last + 1)];
  const int within = togo - 1;
  std::array<Phase2Node, kPhase2Moves> c;
  for (uint32_t ms = open; ms != 0; ms &= ms - 1) {
    const unsigned p = LowestMove(ms);
    c[p].eperm = static_cast<uint16_t>(t_.EPermAfter(n.eperm, p));
    c[p].ccombParity = t_.ccombParityMove[n.ccombParity][p];
    open &= ~(static_cast<uint32_t>(
                  t_.EPermCCombParityDistance(c[p].eperm, c[p].ccombParity) > within)
              << p);
  }
  for (; open != 0; open &= open - 1) {
    const unsigned p = LowestMove(open);
    c[p].cperm = static_cast<uint16_t>(t_.CPermAfter(n.cperm, p));
    c[p].mperm = t_.mpermMove[n.mperm][p];
    path2_[depth] = kPhase2Move[p];
    if (Phase2(c[p], depth + 1, togo - 1, kPhase2Move[p])) return true;
  }
  return false;
}

namespace {

// Joins neighbouring turns of one face (also across a turn of the opposite
// face, which commutes with them): where a phase-2 path meets the
// pre-moves the same face may turn twice.
void Simplify(std::vector<uint8_t>& moves) {
  for (size_t i = 0; i + 1 < moves.size();) {
    size_t j = i + 1;
    if (FaceOf(moves[j]) != FaceOf(moves[i]) && AxisOf(moves[j]) == AxisOf(moves[i]) &&
        j + 1 < moves.size())
      ++j;
    if (FaceOf(moves[j]) != FaceOf(moves[i])) {
      ++i;
      continue;
    }
    const int quarters = (QuartersOf(moves[i]) + QuartersOf(moves[j])) % 4;
    moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(j));
    if (quarters == 0) {
      moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i));
      if (i > 0) --i;
    } else {
      moves[i] = static_cast<uint8_t>(3 * FaceOf(moves[i]) + quarters - 1);
    }
  }
}

}  // namespace

void Search::Record(int depth1, int depth2) {
  if (!result_.found) searchOnUntil_ = Phase2Steps() + limits_.searchOnNodes;
  result_.found = true;
  std::vector<uint8_t> moves(path1_, path1_ + depth1);
  moves.insert(moves.end(), path2_, path2_ + depth2);
  moves.insert(moves.end(), start_->pre.begin(), start_->pre.begin() + start_->preLength);
  if (start_->inverse) {
    std::reverse(moves.begin(), moves.end());
    for (uint8_t& m : moves) m = static_cast<uint8_t>(InverseMove(m));
  }
  // Back from the conjugated frame: the original move M has urfMove[M] = M'.
  const Symmetries& sym = GetSymmetries();
  uint8_t back[kMoves];
  for (int m = 0; m < kMoves; ++m)
    back[sym.urfMove[static_cast<size_t>(m)]] = static_cast<uint8_t>(m);
  for (uint8_t& m : moves)
    for (int k = 0; k < start_->urf; ++k) m = back[m];
  if (start_->preLength > 0) Simplify(moves);
  best_ = static_cast<int>(moves.size());
  result_.moves = std::move(moves);
}

}  // namespace shortsolve
