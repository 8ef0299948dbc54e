// A small seedable source of uniform random integers (splitmix64), the same
// sequence on every platform for a given seed.
#pragma once

#include <cstdint>

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0x9E3779B97F4A7C15ull) : state_(seed) {}

  void Seed(uint64_t seed) { state_ = seed; }

  uint64_t Next64() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform integer r with 0 <= r < bound; 0 when bound <= 0. Rejection
  // sampling keeps every value equally likely.
  int Below(int bound) {
    if (bound <= 0) return 0;
    const uint64_t n = static_cast<uint64_t>(bound);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t x;
    do {
      x = Next64();
    } while (x >= limit);
    return static_cast<int>(x % n);
  }

 private:
  uint64_t state_;
};
