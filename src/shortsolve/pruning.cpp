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
// branch. Returns how many were new. Only `next` is written through bytes;
// the other pointers are marked so, so that their values stay in registers.
size_t StepPlainRow(const uint16_t* __restrict at, size_t count, const uint16_t* __restrict to,
                    uint8_t* next, const uint8_t* __restrict code, uint64_t* __restrict codes,
                    unsigned shift, uint8_t further) {
  size_t found = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t y = at[i];
    const size_t y2 = to[y];
    const uint8_t d = next[y2];
    next[y2] = std::min(d, further);
    found += d >> 7;
    codes[y] |= uint64_t{code[d]} << shift;
  }
  return found;
}

}  // namespace

const std::array<uint16_t, 4096> kSplitCodes = [] {
  std::array<uint16_t, 4096> split{};
  for (unsigned x = 0; x < 4096; ++x)
    for (unsigned k = 0; k < 6; ++k)
      split[x] = static_cast<uint16_t>(split[x] | (x >> (2 * k) & 1u) << k |
                                       (x >> (2 * k + 1) & 1u) << (6 + k));
  return split;
}();

PairSearch::PairSearch(const PairSpec& spec)
    : spec_(spec),
      ySize_(static_cast<size_t>(spec.ySize)),
      group_(size_t{1} << spec.symBits),
      at_(ySize_) {
  const auto moves = static_cast<size_t>(spec.moves);
  const size_t classes = static_cast<size_t>(spec.classes);
  turned_.resize(moves * group_ * ySize_);
  for (size_t m = 0; m < moves; ++m)
    for (size_t s = 0; s < group_; ++s)
      for (size_t y = 0; y < ySize_; ++y)
        turned_[(m * group_ + s) * ySize_ + y] =
            spec.yToClass[static_cast<size_t>(spec.yMove[y * moves + m]) * group_ + s];
  distance_.assign(classes * ySize_, kUnknown);
  codes_.assign(classes * ySize_, 0);

  Mark(0, 0, 0);
  for (uint8_t depth = 0; depth < kUnknown - 1; ++depth) {
    const size_t before = filled_;
    if (depth > 0) code_[depth - 1] = 1;
    code_[depth] = 2;
    if (depth > 1) code_[depth - 2] = 0;
    for (size_t r = 0; r < classes; ++r) ExpandRow(r, depth);
    if (filled_ == before) break;  // nothing one further: done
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

// The entries of row r at the depth, by every move. All of them step by a
// move into one row and read one row of turned_, so going move by move keeps
// what is read in the first-level cache.
void PairSearch::ExpandRow(size_t r, uint8_t depth) {
  const size_t count = FindInRow(&distance_[r * ySize_], ySize_, depth, at_.data());
  if (count == 0) return;
  const auto moves = static_cast<size_t>(spec_.moves);
  const unsigned symMask = static_cast<unsigned>(group_ - 1);
  const auto further = static_cast<uint8_t>(depth + 1);
  uint64_t* codes = &codes_[r * ySize_];
  for (size_t m = 0; m < moves; ++m) {
    const unsigned c = spec_.classMove[r * moves + m];
    const size_t r2 = c >> spec_.symBits;
    const uint16_t* to = &turned_[(m * group_ + (c & symMask)) * ySize_];
    uint8_t* next = &distance_[r2 * ySize_];
    const unsigned shift = 2 * static_cast<unsigned>(m);
    if (spec_.stabiliser[r2] == 1u) {
      filled_ += StepPlainRow(at_.data(), count, to, next, code_, codes, shift, further);
    } else {
      for (size_t i = 0; i < count; ++i) {
        const size_t y = at_[i];
        const size_t y2 = to[y];
        const uint8_t d = next[y2];
        if (d == kUnknown) Mark(r2, y2, further);
        codes[y] |= uint64_t{code_[d]} << shift;
      }
    }
  }
}

}  // namespace shortsolve
