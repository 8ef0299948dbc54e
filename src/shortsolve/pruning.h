// Pruning tables: for a pair of coordinates, the exact number of moves that
// brings every value pair to the solved pair (0, 0), found by breadth-first
// search over the pairs, and with it the moves of every entry: which moves
// bring the pair one move nearer ("down") and which keep its distance
// ("level"). A move changes a pair's distance by at most one, so every
// other move takes it one move further.
//
// A cube is never nearer to solved than its pairs are, so the search cuts a
// branch as soon as a table says the remaining moves cannot reach. With the
// moves of every entry it does so before it turns the cube: a node's entries
// say which of its moves lead to a child within reach (Toward), and only
// those children are made. Every node the search makes is one it visits.
//
// The first coordinate is stored by symmetry class (SymClasses): an entry is
// (class, y) with y the second coordinate conjugated into the class
// representative's frame, and its moves are the moves as that frame sees
// them (tables.h maps them back). The table is exact for every member of a
// class, because conjugation keeps distances.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace shortsolve {

// The layout of an entry of a table over kMoveCount moves: bits 0 .. n-1
// the down moves, n .. 2n-1 the level moves, the distance above them.
template <typename W, int kMoveCount>
struct PruneEntry {
  using Word = W;
  static constexpr int kMovesIn = kMoveCount;
  static constexpr W kAllMoves = (W{1} << kMoveCount) - 1;
  static constexpr int kDistanceShift = 2 * kMoveCount;
  static_assert(kDistanceShift + 5 <= static_cast<int>(8 * sizeof(W)));  // distances to 31

  static constexpr W Make(int distance, W down, W level) {
    return static_cast<W>(static_cast<W>(distance) << kDistanceShift | level << kMoveCount | down);
  }
  static constexpr int Distance(W entry) { return static_cast<int>(entry >> kDistanceShift); }
  static constexpr W Down(W entry) { return entry & kAllMoves; }
  static constexpr W Level(W entry) { return entry >> kMoveCount & kAllMoves; }
  // The largest distance of three entries: a node's bound.
  static constexpr int Largest(W a, W b, W c) {
    const int ab = Distance(a) > Distance(b) ? Distance(a) : Distance(b);
    return ab > Distance(c) ? ab : Distance(c);
  }
  // The moves (in the entry's frame) after which the pair is at most
  // togo - 1 moves from solved; for an entry at most togo moves away.
  static constexpr W Toward(W entry, int togo) {
    const int distance = Distance(entry);
    if (distance + 2 <= togo) return kAllMoves;
    return distance < togo ? Down(entry) | Level(entry) : Down(entry);
  }
};

// Phase 1: 18 face turns; phase 2: its ten moves.
using Phase1Entry = PruneEntry<uint64_t, 18>;
using Phase2Entry = PruneEntry<uint32_t, 10>;

// A pair table to build: the first coordinate by symmetry class, the second
// plain, over `moves` moves (at most 18). classMove[r * moves + m] is the
// class of representative r turned by m, packed as class << symBits | s with
// the result Conjugate(its representative, s); yMove[y * moves + m] turns
// the second coordinate; yToClass[y * group + s] takes it into the frame of
// a representative whose conjugate by s is the cube; stabiliser[r] has bit t
// set for every symmetry t that maps representative r to itself (bit 0, the
// identity, always).
struct PairSpec {
  int classes = 0;
  int ySize = 0;
  int moves = 0;
  int symBits = 0;
  const uint16_t* classMove = nullptr;
  const uint16_t* yMove = nullptr;
  const uint16_t* yToClass = nullptr;
  const uint16_t* stabiliser = nullptr;
};

// The breadth-first search of a pair table, one code for every table (so
// that in the browser build one function is warmed up and optimised for all
// six): depth by depth, every entry at the depth steps by every move, and a
// neighbour not seen yet is one further while one seen says whether the
// move goes down, stays level or goes up. It keeps each entry's distance and
// two bits a move (bit 2m down, bit 2m + 1 level); TakeEntries packs them
// into the table (in place when an entry is as wide as the codes).
class PairSearch {
 public:
  explicit PairSearch(const PairSpec& spec);

  template <typename Entry>
  std::vector<typename Entry::Word> TakeEntries();

 private:
  void Mark(size_t r, size_t y, uint8_t depth);
  void ExpandRow(size_t r, uint8_t depth);

  PairSpec spec_;
  size_t ySize_ = 0;
  size_t group_ = 0;
  // y turned by m and taken into the frame of symmetry s in one read:
  // turned_[(m * group + s) * ySize + y].
  std::vector<uint16_t> turned_;
  std::vector<uint8_t> distance_;
  std::vector<uint64_t> codes_;
  size_t filled_ = 0;
  std::vector<uint16_t> at_;  // the entries of a row at the depth
  uint8_t code_[256] = {};    // a neighbour's distance: 1 down, 2 level, 0 up or unknown
};

// Six moves' two-bit codes (down, level) as six down bits and above them
// six level bits.
extern const std::array<uint16_t, 4096> kSplitCodes;

template <typename Entry>
std::vector<typename Entry::Word> PairSearch::TakeEntries() {
  using Word = typename Entry::Word;
  static_assert(Entry::kMovesIn <= 18);
  const auto entry = [this](size_t i) {
    Word down = 0, level = 0;
    for (size_t k = 0; 6 * k < Entry::kMovesIn; ++k) {
      const unsigned six = kSplitCodes[codes_[i] >> (12 * k) & 4095u];
      down |= static_cast<Word>(six & 63u) << (6 * k);
      level |= static_cast<Word>(six >> 6) << (6 * k);
    }
    return Entry::Make(distance_[i], down, level);
  };
  if constexpr (std::is_same_v<Word, uint64_t>) {
    for (size_t i = 0; i < codes_.size(); ++i) codes_[i] = entry(i);
    return std::move(codes_);
  } else {
    std::vector<Word> table(codes_.size());
    for (size_t i = 0; i < table.size(); ++i) table[i] = entry(i);
    return table;
  }
}

}  // namespace shortsolve
