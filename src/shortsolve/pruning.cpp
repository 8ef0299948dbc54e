#include "shortsolve/pruning.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace shortsolve {
namespace {

constexpr uint8_t kUnknown = 0xFF;

// Writes the indices of the bytes of row[0 .. size-1] that equal `value`
// to `at`; returns how many. Eight bytes at a time: most are other values.
size_t FindInRow(const uint8_t* row, size_t size, uint8_t value, uint16_t* at) {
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

// One move from the entries at[0 .. count-1] of a row into a row (next)
// whose class no symmetry but the identity keeps, as most: every known
// neighbour is at most one further (d <= further < kUnknown), so
// min(d, further) sets the unknown ones and keeps the others, without a
// branch. Returns how many were new.
size_t StepPlainRow(const uint16_t* __restrict at, size_t count, const uint16_t* __restrict to,
                    uint8_t* next, uint8_t further) {
  size_t found = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t y2 = to[at[i]];
    const uint8_t d = next[y2];
    next[y2] = std::min(d, further);
    found += d >> 7;
  }
  return found;
}

// Keeps those of the unknown entries at[0 .. count-1] of `row` that have no
// neighbour at `depth` by this move (their neighbours' distances in `prev`
// through `to`); the others get depth + 1. Returns how many are kept.
size_t LookBack(uint16_t* __restrict at, size_t count, const uint16_t* __restrict to,
                const uint8_t* prev, uint8_t* row, uint8_t depth) {
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint16_t y = at[i];
    if (prev[to[y]] == depth) {
      row[y] = static_cast<uint8_t>(depth + 1);
    } else {
      at[kept++] = y;
    }
  }
  return kept;
}

class PairSearch {
 public:
  explicit PairSearch(const PairSpec& spec);
  std::vector<uint8_t> Take() { return std::move(distance_); }
  // Every entry's down and level moves, from the distances.
  std::vector<uint64_t> Moves() const;

 private:
  void Mark(size_t r, size_t y, uint8_t depth);
  void Forward(size_t r, uint8_t depth);
  void Backward(size_t r, uint8_t depth);
  const uint16_t* Turned(size_t r, size_t m, size_t& r2) const {
    const unsigned c = spec_.classMove[r * moves_ + m];
    r2 = c >> spec_.symBits;
    return &turned_[(m * group_ + (c & (group_ - 1))) * ySize_];
  }

  PairSpec spec_;
  size_t ySize_ = 0;
  size_t group_ = 0;
  size_t moves_ = 0;
  // y turned by m and taken into the frame of symmetry s in one read:
  // turned_[(m * group + s) * ySize + y].
  std::vector<uint16_t> turned_;
  std::vector<uint8_t> distance_;
  size_t filled_ = 0;
  std::vector<uint16_t> at_;  // entries of a row: at the depth, or unknown
};

PairSearch::PairSearch(const PairSpec& spec)
    : spec_(spec),
      ySize_(static_cast<size_t>(spec.ySize)),
      group_(size_t{1} << spec.symBits),
      moves_(static_cast<size_t>(spec.moves)),
      at_(ySize_) {
  const size_t classes = static_cast<size_t>(spec.classes);
  turned_.resize(moves_ * group_ * ySize_);
  for (size_t m = 0; m < moves_; ++m)
    for (size_t s = 0; s < group_; ++s)
      for (size_t y = 0; y < ySize_; ++y)
        turned_[(m * group_ + s) * ySize_ + y] =
            spec.yToClass[static_cast<size_t>(spec.yMove[y * moves_ + m]) * group_ + s];
  distance_.assign(classes * ySize_, kUnknown);

  Mark(0, 0, 0);
  size_t atDepth = filled_;
  for (uint8_t depth = 0; depth < kUnknown - 1 && atDepth > 0; ++depth) {
    const size_t before = filled_;
    const bool back = distance_.size() - filled_ < 2 * atDepth;
    for (size_t r = 0; r < classes; ++r) {
      if (back) {
        Backward(r, depth);
      } else {
        Forward(r, depth);
      }
    }
    atDepth = filled_ - before;
  }
}

// Sets an unknown entry and the entries its class's stabiliser makes of it.
void PairSearch::Mark(size_t r, size_t y, uint8_t depth) {
  unsigned mask = spec_.stabiliser[r];
  uint8_t* row = &distance_[r * ySize_];
  for (size_t t = 0; mask != 0; ++t, mask >>= 1) {
    if ((mask & 1u) == 0) continue;
    const size_t y2 = t == 0 ? y : spec_.yToClass[y * group_ + t];
    if (row[y2] == kUnknown) {
      row[y2] = depth;
      ++filled_;
    }
  }
}

// The entries of row r at the depth, by every move.
void PairSearch::Forward(size_t r, uint8_t depth) {
  const size_t count = FindInRow(&distance_[r * ySize_], ySize_, depth, at_.data());
  if (count == 0) return;
  const auto further = static_cast<uint8_t>(depth + 1);
  for (size_t m = 0; m < moves_; ++m) {
    size_t r2 = 0;
    const uint16_t* to = Turned(r, m, r2);
    uint8_t* next = &distance_[r2 * ySize_];
    if (spec_.stabiliser[r2] == 1u) {
      filled_ += StepPlainRow(at_.data(), count, to, next, further);
    } else {
      for (size_t i = 0; i < count; ++i) {
        const size_t y2 = to[at_[i]];
        if (next[y2] == kUnknown) Mark(r2, y2, further);
      }
    }
  }
}

// The unknown entries of row r, each until a move finds it a neighbour at
// the depth.
void PairSearch::Backward(size_t r, uint8_t depth) {
  uint8_t* row = &distance_[r * ySize_];
  size_t count = FindInRow(row, ySize_, kUnknown, at_.data());
  const size_t unknown = count;
  for (size_t m = 0; m < moves_ && count > 0; ++m) {
    size_t r2 = 0;
    const uint16_t* to = Turned(r, m, r2);
    count = LookBack(at_.data(), count, to, &distance_[r2 * ySize_], row, depth);
  }
  filled_ += unknown - count;
}

// Row by row and move by move, as the search.
std::vector<uint64_t> PairSearch::Moves() const {
  std::vector<uint64_t> moves(distance_.size(), 0);
  const size_t classes = static_cast<size_t>(spec_.classes);
  for (size_t r = 0; r < classes; ++r) {
    const uint8_t* row = &distance_[r * ySize_];
    uint64_t* out = &moves[r * ySize_];
    for (size_t m = 0; m < moves_; ++m) {
      size_t r2 = 0;
      const uint16_t* to = Turned(r, m, r2);
      const uint8_t* next = &distance_[r2 * ySize_];
      const uint64_t down = uint64_t{1} << m;
      const uint64_t level = uint64_t{1} << (moves_ + m);
      for (size_t y = 0; y < ySize_; ++y) {
        const uint8_t d = row[y];
        const uint8_t d2 = next[to[y]];
        out[y] |= (d2 < d ? down : 0) | (d2 == d ? level : 0);
      }
    }
  }
  return moves;
}

}  // namespace

std::vector<uint8_t> PairDistances(const PairSpec& spec, std::vector<uint64_t>* moves) {
  PairSearch search(spec);
  if (moves != nullptr) *moves = search.Moves();
  return search.Take();
}

DistanceTable::DistanceTable(const std::vector<uint8_t>& distances)
    : words_((distances.size() + 7) / 8, 0) {
  for (size_t i = 0; i < distances.size(); ++i)
    words_[i >> 3] |= static_cast<uint32_t>(std::min<int>(distances[i], kLargest)) << (4 * (i & 7u));
}

}  // namespace shortsolve
