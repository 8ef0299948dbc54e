#include "shortsolve/search.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "shortsolve/coordinates.h"

namespace shortsolve {
namespace {

// Face-rule cut: `move` may follow `last` (-1 for none).
inline bool MayFollow(int move, int last) {
  if (last < 0) return true;
  const int face = FaceOf(move);
  const int lastFace = FaceOf(last);
  return face != lastFace && (face % 3 != lastFace % 3 || face > lastFace);
}

// Phase 2 is not searched deeper than this while a shorter phase 2 after a
// longer phase 1 may still be found: deep phase-2 searches cost more than
// they bring. A search that ends with nothing runs again without the cap.
constexpr int kPhase2Cap = 12;

PieceCube CornersOf(const uint8_t* cp) {
  PieceCube cube;
  std::memcpy(cube.cp.data(), cp, 8);
  return cube;
}

}  // namespace

double NowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool Search::OutOfTime(bool haveSolution) {
  const double elapsed = NowMs() - startTime_;
  if (limits_.timeLimitMs > 0 && elapsed >= limits_.timeLimitMs) {
    result_.timedOut = true;
    return true;
  }
  return haveSolution && elapsed >= limits_.budgetMs;
}

SearchResult Search::Run(const PieceCube& cube, const Limits& limits) {
  limits_ = limits;
  result_ = SearchResult{};
  stop_ = false;
  startTime_ = NowMs();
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
      const bool seen = std::any_of(starts.begin(), starts.end(),
                                    [&](const Start& o) { return o.cube == s.cube; });
      if (seen) continue;
      s.twist = t_.TwistWord(Twist::Get(s.cube));
      s.flip = t_.FlipWord(Flip::Get(s.cube));
      s.slice = static_cast<unsigned>(Slice::Get(s.cube));
      starts.push_back(s);
    }
    turned = Conjugate(turned, sym.urf);
  }
  std::vector<int> bounds;
  for (const Start& s : starts) bounds.push_back(t_.Phase1Bound(s.twist, s.flip, s.slice));

  bool stopped = false;
  capPhase2_ = true;
  for (int round = 0; round < 2 && !stopped; ++round) {
    capped_ = false;
    for (int depth1 = 0; depth1 < best_ && !stopped; ++depth1) {
      for (size_t i = 0; i < starts.size() && !stopped; ++i) {
        if (bounds[i] > depth1) continue;
        start_ = &starts[i];
        std::memcpy(corners_[0], start_->cube.cp.data(), 8);
        std::memcpy(edges_[0], start_->cube.ep.data(), 12);
        valid_ = 0;
        stopped = depth1 == 0 ? Phase2Start(0)
                              : Phase1(start_->twist, start_->flip, start_->slice, 0, depth1, -1);
      }
    }
    if (!capped_) break;  // the cap cut nothing: the search was complete
    capPhase2_ = false;
  }
  result_.exhausted = !stopped;
  result_.elapsedMs = NowMs() - startTime_;
  return result_;
}

bool Search::Phase1(uint32_t twist, uint32_t flip, unsigned slice, int depth, int togo, int last) {
  if ((++result_.phase1Nodes & 1023) == 0 && OutOfTime(result_.found)) return true;
  if (togo == 1) {
    // The last phase-1 move leaves the subgroup's moves: a quarter turn of
    // R, L, F or B that lands in the subgroup (all three coordinates 0).
    for (int m : {3, 5, 6, 8, 12, 14, 15, 17}) {
      if (!MayFollow(m, last)) continue;
      if (t_.sliceMove[slice * kMoves + static_cast<unsigned>(m)] != 0 ||
          (t_.TwistAfter(twist, m) & 0xFFFFu) != 0 || (t_.FlipAfter(flip, m) & 0xFFFFu) != 0)
        continue;
      path1_[depth] = static_cast<uint8_t>(m);
      if (valid_ > depth) valid_ = depth;
      if (Phase2Start(depth + 1)) return true;
    }
    return false;
  }
  // The (twist, slice) bound of every move first, without branches, so that
  // the table reads overlap.
  uint32_t twists[kMoves];
  unsigned slices[kMoves];
  uint8_t bounds[kMoves];
  for (int m = 0; m < kMoves; ++m) {
    twists[m] = t_.TwistAfter(twist, m);
    slices[m] = t_.sliceMove[slice * kMoves + static_cast<unsigned>(m)];
    bounds[m] = t_.TwistSliceBound(twists[m], slices[m]);
  }
  for (int m = 0; m < kMoves; ++m) {
    if (!MayFollow(m, last)) {
      m += 2;  // the whole face
      continue;
    }
    if (bounds[m] >= togo) continue;
    const uint32_t flip2 = t_.FlipAfter(flip, m);
    if (!t_.FlipBelow(twists[m], flip2, slices[m], togo)) continue;
    path1_[depth] = static_cast<uint8_t>(m);
    if (valid_ > depth) valid_ = depth;
    if (Phase1(twists[m], flip2, slices[m], depth + 1, togo - 1, m)) return true;
  }
  return false;
}

bool Search::Phase2Start(int depth1) {
  int maxDepth2 = best_ - 1 - depth1;
  if (maxDepth2 < 0) return false;
  if (capPhase2_ && maxDepth2 > kPhase2Cap) {
    maxDepth2 = kPhase2Cap;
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
  const unsigned cperm =
      static_cast<unsigned>(t_.cperm.classIndex[static_cast<size_t>(cpermRaw)]) * 16u +
      t_.cperm.symOf[static_cast<size_t>(cpermRaw)];
  uint8_t middle[4];
  for (int i = 0; i < 4; ++i) middle[i] = static_cast<uint8_t>(edges_[depth1][8 + i] - FR);
  const unsigned mperm = static_cast<unsigned>(PermutationIndex(middle, 4));
  const int cornerBound =
      t_.cpermMPermPrune[(cperm >> 4) * MPerm::kSize + t_.mpermToClass[mperm][cperm & 15u]];
  if (cornerBound > maxDepth2) return false;
  const int epermRaw = PermutationIndex(edges_[depth1], 8);
  const unsigned eperm =
      static_cast<unsigned>(t_.eperm.classIndex[static_cast<size_t>(epermRaw)]) * 16u +
      t_.eperm.symOf[static_cast<size_t>(epermRaw)];
  const unsigned ccomb = static_cast<unsigned>(CComb::Get(CornersOf(corners_[depth1])));
  const int bound = t_.Phase2Bound(cperm, eperm, mperm, ccomb);
  if (bound > maxDepth2) return false;

  const int last = depth1 > 0 ? path1_[depth1 - 1] : -1;
  for (int depth2 = bound; depth2 <= maxDepth2; ++depth2) {
    if (Phase2(cperm, eperm, mperm, ccomb, 0, depth2, last)) {
      Record(depth1, depth2);
      return limits_.budgetMs <= 0 || OutOfTime(true);
    }
  }
  return false;
}

bool Search::Phase2(unsigned cperm, unsigned eperm, unsigned mperm, unsigned ccomb, int depth,
                    int togo, int last) {
  if (togo == 0) return true;  // every bound is 0: solved
  for (int p = 0; p < kPhase2Moves; ++p) {
    const int m = kPhase2Move[static_cast<size_t>(p)];
    if (!MayFollow(m, last)) continue;
    const unsigned cs = cperm & 15u;
    const unsigned c = t_.cpermMove[(cperm >> 4) * kPhase2Moves + t_.phase2MoveToClass[cs][p]];
    const unsigned cperm2 = (c & ~15u) | t_.symMultiply[cs][c & 15u];
    const unsigned es = eperm & 15u;
    const unsigned e = t_.epermMove[(eperm >> 4) * kPhase2Moves + t_.phase2MoveToClass[es][p]];
    const unsigned eperm2 = (e & ~15u) | t_.symMultiply[es][e & 15u];
    const unsigned mperm2 = t_.mpermMove[mperm][static_cast<size_t>(p)];
    const unsigned ccomb2 = t_.ccombMove[ccomb][static_cast<size_t>(p)];
    if (t_.Phase2Bound(cperm2, eperm2, mperm2, ccomb2) >= togo) continue;
    path2_[depth] = static_cast<uint8_t>(m);
    if (Phase2(cperm2, eperm2, mperm2, ccomb2, depth + 1, togo - 1, m)) return true;
  }
  return false;
}

void Search::Record(int depth1, int depth2) {
  best_ = depth1 + depth2;
  result_.found = true;
  std::vector<uint8_t> moves(path1_, path1_ + depth1);
  moves.insert(moves.end(), path2_, path2_ + depth2);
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
  result_.moves = std::move(moves);
}

}  // namespace shortsolve
