/*
 * Converts between piece cubes and the small integers of the search. Permutations are numbered by
 * Lehmer code, four-slot subsets by the combinatorial number system, and orientations as base-3 or
 * base-2 digits whose last piece is implied by the others. Each Set overwrites just the array its
 * coordinate is read from and expects a value in 0..kSize-1, which is not checked.
 */
#include "shortsolve/coordinates.h"

#include <array>
#include <cstddef>
#include <utility>

namespace shortsolve {
namespace {

constexpr std::array<int, 9> kFactorial = {1, 1, 2, 6, 24, 120, 720, 5040, 40320};

constexpr int Binomial(int n, int k) {
  if (k < 0 || n < k) return 0;
  int r = 1;
  // The division is exact, because after step i the value is itself a binomial: C(5,2) runs 1, 4,
  // 10. The zero for n < k above is what lets the search in SubsetFromIndex stop.
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

// Index of a 4-subset of 0..n-1 given by membership, in the combinatorial
// number system: the sum of C(p_k, k + 1) over its members p_0 < ... < p_3.
template <typename Member>
constexpr int SubsetIndex(int n, Member member) {
  // Members {0,1,2,3} give 0 and {8,9,10,11} give 8 + 36 + 120 + 330 = 494, the largest index for
  // n = 12.
  int index = 0;
  int k = 0;
  for (int p = 0; p < n; ++p)
    if (member(p)) index += Binomial(p, ++k);
  return index;
}

// SubsetIndex of the slots 0..11 by a mask of their membership (bit p for
// slot p): the search reads the slice of every start this way.
constexpr std::array<uint16_t, 4096> kSubsetOfMask = [] {
  std::array<uint16_t, 4096> table{};
  // Masks without exactly four bits get an entry too, but it does not identify a slice.
  for (unsigned mask = 0; mask < 4096; ++mask)
    table[mask] = static_cast<uint16_t>(SubsetIndex(12, [&](int p) { return (mask >> p & 1u) != 0; }));
  return table;
}();

// Members of the 4-subset with the given index, as flags.
template <size_t N>
std::array<bool, N> SubsetFromIndex(int index) {
  std::array<bool, N> member{};
  int p = static_cast<int>(N) - 1;
  // Takes the largest member first: the highest p whose binomial still fits. Index 494 takes 330
  // (p = 11), 120 (10), 36 (9) and 8 (8), leaving 0.
  for (int k = 4; k >= 1; --k) {
    while (Binomial(p, k) > index) --p;
    member[static_cast<size_t>(p)] = true;
    index -= Binomial(p, k);
    --p;
  }
  return member;
}

}  // namespace

int PermutationIndex(const uint8_t* perm, int n) {
  // Each entry counts the smaller ones after it, weighted by a factorial: {2,0,1} gives 2 * 2! =
  // 4, and the identity gives 0.
  int index = 0;
  for (int i = 0; i < n; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < n; ++j)
      if (perm[j] < perm[i]) ++smaller;
    index += smaller * kFactorial[static_cast<size_t>(n - 1 - i)];
  }
  return index;
}

void PermutationFromIndex(int index, uint8_t* perm, int n) {
  std::array<bool, 8> used{};
  for (int i = 0; i < n; ++i) {
    const int f = kFactorial[static_cast<size_t>(n - 1 - i)];
    // The digit says how many unused values to skip. Index 4 with n = 3 gives 4 / 2 = 2, so 0 and
    // 1 are skipped and 2 comes first; the remainder 0 then yields 0 and 1.
    int smaller = index / f;
    index %= f;
    for (int v = 0; v < n; ++v) {
      if (used[static_cast<size_t>(v)]) continue;
      if (smaller-- == 0) {
        perm[i] = static_cast<uint8_t>(v);
        used[static_cast<size_t>(v)] = true;
        break;
      }
    }
  }
}

int Twist::Get(const PieceCube& c) {
  int value = 0;
  // The remainder folds mirrored orientations (3 and up) into 0..2, so the value stays below 2187.
  // Corner 0 is the most significant digit, which is why Set peels digits off from corner 6 down.
  for (size_t i = 0; i < 7; ++i) value = value * 3 + c.co[i] % 3;
  return value;
}

void Twist::Set(PieceCube& c, int value) {
  int sum = 0;
  for (int i = 6; i >= 0; --i) {
    c.co[static_cast<size_t>(i)] = static_cast<uint8_t>(value % 3);
    sum += value % 3;
    value /= 3;
  }
  // Brings the total twist to a multiple of 3: a sum of 4 needs 2 more. The outer remainder turns
  // 3 into 0.
  c.co[7] = static_cast<uint8_t>((3 - sum % 3) % 3);
}

int Flip::Get(const PieceCube& c) {
  int value = 0;
  for (size_t i = 0; i < 11; ++i) value = value * 2 + c.eo[i];
  return value;
}

void Flip::Set(PieceCube& c, int value) {
  int sum = 0;
  for (int i = 10; i >= 0; --i) {
    c.eo[static_cast<size_t>(i)] = static_cast<uint8_t>(value & 1);
    sum += value & 1;
    value >>= 1;
  }
  // The last edge makes the number of flipped edges even.
  c.eo[11] = static_cast<uint8_t>(sum & 1);
}

// Slots are counted from BR down to UR, so that the solved cube is 0.
int Slice::Get(const PieceCube& c) {
  unsigned mask = 0;
  // Bit p stands for slot 11 - p, so middle-layer edges in slots 8 to 11 set bits 0 to 3, the
  // subset with index 0.
  for (size_t p = 0; p < 12; ++p) mask |= static_cast<unsigned>(c.ep[11 - p] >= FR) << p;
  return kSubsetOfMask[mask];
}

void Slice::Set(PieceCube& c, int value) {
  const std::array<bool, 12> member = SubsetFromIndex<12>(value);
  // Both counters rise with the slot number, so value 0 puts every edge in its own slot.
  uint8_t slice = FR;
  uint8_t other = UR;
  for (int p = 11; p >= 0; --p) {
    const size_t slot = static_cast<size_t>(11 - p);
    c.ep[slot] = member[static_cast<size_t>(p)] ? slice++ : other++;
  }
}

int CPerm::Get(const PieceCube& c) {
  return PermutationIndex(c.cp.data(), 8);
}
void CPerm::Set(PieceCube& c, int value) {
  PermutationFromIndex(value, c.cp.data(), 8);
}

int EPerm::Get(const PieceCube& c) {
  return PermutationIndex(c.ep.data(), 8);
}
void EPerm::Set(PieceCube& c, int value) {
  PermutationFromIndex(value, c.ep.data(), 8);
}

int MPerm::Get(const PieceCube& c) {
  std::array<uint8_t, 4> perm{};
  for (size_t i = 0; i < 4; ++i) perm[i] = static_cast<uint8_t>(c.ep[8 + i] - FR);
  return PermutationIndex(perm.data(), 4);
}

void MPerm::Set(PieceCube& c, int value) {
  std::array<uint8_t, 4> perm{};
  PermutationFromIndex(value, perm.data(), 4);
  for (size_t i = 0; i < 4; ++i) c.ep[8 + i] = static_cast<uint8_t>(perm[i] + FR);
}

int CComb::Get(const PieceCube& c) {
  return SubsetIndex(8, [&](int p) { return c.cp[static_cast<size_t>(p)] < DFR; });
}

void CComb::Set(PieceCube& c, int value) {
  const std::array<bool, 8> member = SubsetFromIndex<8>(value);
  uint8_t top = UFR;
  uint8_t bottom = DFR;
  for (size_t p = 0; p < 8; ++p) c.cp[p] = member[p] ? top++ : bottom++;
}

int CCombParity::Get(const PieceCube& c) {
  return CComb::Get(c) + (OddCornerPermutation(c) ? CComb::kSize : 0);
}

void CCombParity::Set(PieceCube& c, int value) {
  CComb::Set(c, value % CComb::kSize);
  // The order CComb::Set leaves can have either parity. Value 0 leaves the identity, which is
  // even, so 70 needs the swap; value 1 leaves one inversion, so 1 needs it and 71 does not.
  if (OddCornerPermutation(c) == (value >= CComb::kSize)) return;
  // Exchanging two Top corners keeps the combination and changes the parity.
  size_t first = 8;
  for (size_t p = 0; p < 8; ++p) {
    if (c.cp[p] >= DFR) continue;
    if (first == 8) {
      first = p;
    } else {
      std::swap(c.cp[first], c.cp[p]);
      return;
    }
  }
}

}  // namespace shortsolve
