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
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
// plain. classMove[r * moves + m] is the class of representative r turned
// by m, packed as class << symBits | s with the result Conjugate(its
// representative, s); yMove[y * moves + m] turns the second coordinate;
// yToClass[y * group + s] takes it into the frame of a representative whose
// conjugate by s is the cube; stabiliser[r] has bit t set for every symmetry
// t that maps representative r to itself (bit 0, the identity, always). The
// moves are those of the entry type.
template <typename XMove, typename YMove, typename YToClass>
struct PairSpec {
  int classes = 0;
  int ySize = 0;
  int symBits = 0;
  const XMove* classMove = nullptr;
  const YMove* yMove = nullptr;
  const YToClass* yToClass = nullptr;
  const uint16_t* stabiliser = nullptr;
};

// Six moves' two-bit codes (down, level) as six down bits and above them
// six level bits.
constexpr std::array<uint16_t, 4096> kSplitCodes = [] {
  std::array<uint16_t, 4096> split{};
  for (unsigned x = 0; x < 4096; ++x)
    for (unsigned k = 0; k < 6; ++k)
      split[x] = static_cast<uint16_t>(split[x] | (x >> (2 * k) & 1u) << k |
                                       (x >> (2 * k + 1) & 1u) << (6 + k));
  return split;
}();

// Writes the indices of the bytes of row[0 .. size-1] that equal `value`
// to `at`; returns how many. Eight bytes at a time: most are other values.
inline size_t FindInRow(const uint8_t* row, size_t size, uint8_t value, uint16_t* at) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const uint64_t pattern = 0x0101010101010101ULL * value;
  size_t count = 0;
  size_t y = 0;
  for (; y + 8 <= size; y += 8) {
    uint64_t word;
    std::memcpy(&word, row + y, 8);
    const uint64_t x = word ^ pattern;                     // zero bytes where the value is
    uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);  // their high bits
    for (; zero != 0; zero &= zero - 1)
      at[count++] = static_cast<uint16_t>(y + static_cast<size_t>(std::countr_zero(zero)) / 8);
  }
  for (; y < size; ++y)
    if (row[y] == value) at[count++] = static_cast<uint16_t>(y);
  return count;
}

template <typename Entry, typename XMove, typename YMove, typename YToClass>
std::vector<typename Entry::Word> BuildPruning(const PairSpec<XMove, YMove, YToClass>& spec) {
  using Word = typename Entry::Word;
  constexpr int kMoveCount = Entry::kMovesIn;
  constexpr uint8_t kUnknown = 0xFF;
  const auto ySize = static_cast<size_t>(spec.ySize);
  const size_t group = size_t{1} << spec.symBits;
  const unsigned symMask = (1u << spec.symBits) - 1u;
  const auto classes = static_cast<size_t>(spec.classes);
  const size_t total = classes * ySize;

  // y turned by m and taken into the frame of symmetry s in one read:
  // turned[(m * group + s) * ySize + y].
  std::vector<uint16_t> turned(static_cast<size_t>(kMoveCount) * group * ySize);
  for (size_t m = 0; m < kMoveCount; ++m)
    for (size_t s = 0; s < group; ++s)
      for (size_t y = 0; y < ySize; ++y)
        turned[(m * group + s) * ySize + y] = static_cast<uint16_t>(
            spec.yToClass[static_cast<size_t>(spec.yMove[y * kMoveCount + m]) * group + s]);

  std::vector<uint8_t> distance(total, kUnknown);
  std::vector<Word> table(total);
  size_t filled = 0;
  // Sets an unknown entry and the entries its class's stabiliser makes of it.
  const auto mark = [&](size_t r, size_t y, uint8_t depth) {
    unsigned mask = spec.stabiliser[r];
    uint8_t* row = &distance[r * ySize];
    if (mask == 1u) {  // only the identity, as for most classes
      row[y] = depth;
      ++filled;
      return;
    }
    for (size_t t = 0; mask != 0; ++t, mask >>= 1) {
      if ((mask & 1u) == 0) continue;
      const size_t y2 = t == 0 ? y : spec.yToClass[y * group + t];
      if (row[y2] == kUnknown) {
        row[y2] = depth;
        ++filled;
      }
    }
  };
  mark(0, 0, 0);

  // Depth by depth, every entry at the depth steps by every move: a
  // neighbour not seen yet is one further; one seen says whether the move
  // goes down, stays level or goes up. All entries of a row step by a move
  // into one row and one row of `turned`, so a row's entries read few rows.
  std::vector<uint16_t> at(ySize);  // the row's entries at the depth
  const uint16_t* to[kMoveCount];
  const uint8_t* next[kMoveCount];
  size_t rowOf[kMoveCount];
  uint8_t code[256] = {};  // a neighbour's distance: 1 down, 2 level, 0 up or unknown
  for (uint8_t depth = 0; depth < kUnknown - 1; ++depth) {
    const size_t before = filled;
    if (depth > 0) code[depth - 1] = 1;
    code[depth] = 2;
    if (depth > 1) code[depth - 2] = 0;
    for (size_t r = 0; r < classes; ++r) {
      const size_t count = FindInRow(&distance[r * ySize], ySize, depth, at.data());
      if (count == 0) continue;
      for (size_t m = 0; m < kMoveCount; ++m) {
        const unsigned c = spec.classMove[r * kMoveCount + m];
        rowOf[m] = c >> spec.symBits;
        to[m] = &turned[(m * group + (c & symMask)) * ySize];
        next[m] = &distance[rowOf[m] * ySize];
      }
      for (size_t i = 0; i < count; ++i) {
        const size_t y = at[i];
        // Two bits a move, bit 2m down and bit 2m + 1 level; every move in
        // turn, unrolled, so that each one's shift is fixed.
        uint64_t codes = 0;
        const auto step = [&]<size_t M>() {
          const size_t y2 = to[M][y];
          const uint8_t d = next[M][y2];
          if (d == kUnknown) mark(rowOf[M], y2, static_cast<uint8_t>(depth + 1));
          codes |= uint64_t{code[d]} << (2 * M);
        };
        [&]<size_t... M>(std::index_sequence<M...>) {
          (step.template operator()<M>(), ...);
        }
        (std::make_index_sequence<kMoveCount>{});
        Word down = 0, level = 0;
        for (size_t k = 0; 6 * k < kMoveCount; ++k) {
          const unsigned six = kSplitCodes[codes >> (12 * k) & 4095u];
          down |= static_cast<Word>(six & 63u) << (6 * k);
          level |= static_cast<Word>(six >> 6) << (6 * k);
        }
        table[r * ySize + y] = Entry::Make(depth, down, level);
      }
    }
    if (filled == before) break;  // nothing one further: done
  }
  return table;
}

}  // namespace shortsolve
