// Pruning tables: for a pair of coordinates, the exact number of moves that
// brings every value pair to the solved pair (0, 0), found by breadth-first
// search over the pairs. A cube is never nearer to solved than its pairs are,
// so the search cuts a branch as soon as a table says the moves left cannot
// reach.
//
// The first coordinate is stored by symmetry class (SymClasses): an entry is
// (class, y) with y the second coordinate conjugated into the class
// representative's frame. The table is exact for every member of a class,
// because conjugation keeps distances.
//
// A table also says, for every entry and move, whether the move takes the
// pair one move nearer ("down") or keeps its distance ("level"); every other
// move takes it one further. A node of the search reads its entries and takes
// from them at once the moves whose children are within reach of the moves
// left (Toward), so that it makes only the children it may visit. The moves
// of an entry are those of its class representative's frame; a small table
// per symmetry maps them to the cube's (tables.h).
//
// Packed small enough for the processor's cache:
//   DistanceMovesTable  the distance (four bits) and the down and level moves
//                       (a bit a move each): five bytes an entry over 18
//                       moves, three over ten.
//   DistanceTable       four bits an entry, the distance alone (15 for 15
//                       or more, still a bound), for the tables a node reads
//                       for each child it may make.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace shortsolve {

// A pair table to build: the first coordinate by symmetry class, the second
// plain, over `moves` moves. classMove[r * moves + m] is the class of
// representative r turned by m, packed as class << symBits | s with the
// result Conjugate(its representative, s); yMove[y * moves + m] turns the
// second coordinate; yToClass[y * group + s] takes it into the frame of a
// representative whose conjugate by s is the cube; stabiliser[r] has bit t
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

// The distance of every entry [class * ySize + y], one byte each: a
// breadth-first search, one code for every table (so that in the browser
// build one function is warmed up and optimised for all of them). Row by row
// (a row is a class: all its entries step by a move into one row, seen by one
// symmetry) and move by move, so that what a step reads stays in the
// first-level cache. While few entries are known it steps forward from the
// entries at the depth; once the unknown entries are fewer than those at the
// depth it looks back from each unknown entry for a neighbour at the depth,
// which most find within a few moves. With `moves`, also each entry's down
// moves (bit m) and level moves (bit spec.moves + m).
std::vector<uint8_t> PairDistances(const PairSpec& spec, std::vector<uint64_t>* moves = nullptr);

// Four bits an entry.
class DistanceTable {
 public:
  static constexpr int kLargest = 15;
  DistanceTable() = default;
  explicit DistanceTable(const std::vector<uint8_t>& distances);
  int Distance(size_t i) const { return static_cast<int>(words_[i >> 3] >> (4 * (i & 7u)) & 15u); }
  size_t Bytes() const { return words_.size() * sizeof(uint32_t); }

 private:
  std::vector<uint32_t> words_;
};

// The distance and the moves of every entry over kMoveCount moves, packed:
// bits 0 .. n-1 the down moves, n .. 2n-1 the level moves, four bits of
// distance above them (every table that uses it is at most 15 deep).
template <int kMoveCount>
class DistanceMovesTable {
 public:
  static constexpr int kBits = 2 * kMoveCount + 4;
  static constexpr size_t kBytes = (kBits + 7) / 8;
  static constexpr uint32_t kAllMoves = (1u << kMoveCount) - 1;

  DistanceMovesTable() = default;
  DistanceMovesTable(const std::vector<uint8_t>& distances, const std::vector<uint64_t>& moves)
      : bytes_(distances.size() * kBytes + 8, 0) {
    for (size_t i = 0; i < distances.size(); ++i) {
      const uint64_t entry = moves[i] | static_cast<uint64_t>(distances[i]) << (2 * kMoveCount);
      for (size_t b = 0; b < kBytes; ++b) bytes_[i * kBytes + b] = static_cast<uint8_t>(entry >> (8 * b));
    }
  }

  uint64_t Entry(size_t i) const {
    uint64_t entry;
    std::memcpy(&entry, &bytes_[i * kBytes], 8);
    return entry;
  }
  static int Distance(uint64_t entry) {
    return static_cast<int>(entry >> (2 * kMoveCount) & 15u);
  }
  static uint32_t Down(uint64_t entry) { return static_cast<uint32_t>(entry) & kAllMoves; }
  static uint32_t Level(uint64_t entry) {
    return static_cast<uint32_t>(entry >> kMoveCount) & kAllMoves;
  }
  // The moves (in the entry's frame) after which the pair is at most
  // togo - 1 moves from solved; for an entry at most togo moves away.
  static uint32_t Toward(uint64_t entry, int togo) {
    const int distance = Distance(entry);
    if (distance + 2 <= togo) return kAllMoves;
    return distance < togo ? Down(entry) | Level(entry) : Down(entry);
  }
  size_t Bytes() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace shortsolve
