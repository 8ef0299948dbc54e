// Pruning tables: for a pair of coordinates, the exact number of moves that
// brings every value pair to the solved pair (0, 0), found by breadth-first
// search over the pairs. A cube is never nearer to solved than its pair is,
// so the search cuts a branch as soon as a table says the remaining moves
// cannot reach.
//
// The first coordinate is stored by symmetry class (SymClasses): an entry is
// (class, y) with y the second coordinate conjugated into the class
// representative's frame. The table is exact for every member of a class,
// because conjugation keeps distances. With a group of one symmetry the
// classes are the plain values.
#pragma once

#include <cstdint>
#include <vector>

namespace shortsolve {

constexpr uint8_t kUnknownDistance = 0xFF;

// step(r, y, move, emit): calls emit(r2, y2) with the entry reached from entry
// (r, y) by `move`. equivalents(r, y, emit): calls emit(r, y') for every y'
// that a stabilising symmetry of class r gives y (y itself included).
template <typename Step, typename Equivalents>
std::vector<uint8_t> BuildPruning(int classes, int ySize, const std::vector<int>& moves, Step step,
                                  Equivalents equivalents) {
  const size_t total = static_cast<size_t>(classes) * static_cast<size_t>(ySize);
  std::vector<uint8_t> table(total, kUnknownDistance);
  size_t filled = 0;
  const auto mark = [&](int r, int y, uint8_t depth) {
    equivalents(r, y, [&](int r2, int y2) {
      uint8_t& entry =
          table[static_cast<size_t>(r2) * static_cast<size_t>(ySize) + static_cast<size_t>(y2)];
      if (entry == kUnknownDistance) {
        entry = depth;
        ++filled;
      }
    });
  };
  mark(0, 0, 0);
  for (uint8_t depth = 0; filled < total && depth < kUnknownDistance - 1; ++depth) {
    const size_t before = filled;
    // Forward from the entries at this depth while they are few, then backward
    // from the unknown ones: each looks for a neighbour at this depth.
    const bool backward = filled > total / 2;
    for (size_t index = 0; index < total; ++index) {
      const uint8_t value = table[index];
      if (backward ? value != kUnknownDistance : value != depth) continue;
      const int r = static_cast<int>(index / static_cast<size_t>(ySize));
      const int y = static_cast<int>(index % static_cast<size_t>(ySize));
      for (int move : moves) {
        bool found = false;
        step(r, y, move, [&](int r2, int y2) {
          const size_t next =
              static_cast<size_t>(r2) * static_cast<size_t>(ySize) + static_cast<size_t>(y2);
          if (backward) {
            found = table[next] == depth;
          } else if (table[next] == kUnknownDistance) {
            mark(r2, y2, static_cast<uint8_t>(depth + 1));
          }
        });
        if (found) {
          mark(r, y, static_cast<uint8_t>(depth + 1));
          break;
        }
      }
    }
    if (filled == before) break;
  }
  return table;
}

}  // namespace shortsolve
