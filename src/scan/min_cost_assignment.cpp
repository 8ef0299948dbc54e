/*
 * Brings in the rows one by one, each time searching for the cheapest chain of reassignments that
 * ends at a free column, then shifting the rows along that chain. The potentials carry over
 * between rows and keep reduced costs from going negative, which lets each search settle the
 * nearest column first.
 */
#include "scan/min_cost_assignment.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace scan {

std::vector<int> MinCostAssignment(const std::vector<double>& cost, int n) {
  if (n < 0 || cost.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) return {};
  // A NaN or an infinity would keep the search from ever closing a path.
  for (double c : cost)
    if (!std::isfinite(c)) return {};
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // 1-based rows and columns; column 0 is the free start of each search.
  std::vector<double> u(n + 1, 0), v(n + 1, 0);
  // Row 0 marks a free column; way[c] is the column before c on the cheapest path found.
  std::vector<int> rowOfColumn(n + 1, 0), way(n + 1, 0);
  for (int row = 1; row <= n; ++row) {
    rowOfColumn[0] = row;
    int column = 0;
    std::vector<double> minTo(n + 1, kInf);
    std::vector<bool> used(n + 1, false);
    do {
      used[column] = true;
      const int r = rowOfColumn[column];
      double delta = kInf;
      int next = 0;
      for (int c = 1; c <= n; ++c) {
        if (used[c]) continue;
        const double reduced = cost[(r - 1) * n + (c - 1)] - u[r] - v[c];
        if (reduced < minTo[c]) {
          minTo[c] = reduced;
          way[c] = column;
        }
        if (minTo[c] < delta) {
          delta = minTo[c];
          next = c;
        }
      }
      // A settled pair keeps its reduced cost, as u rises by what v loses, while the step to
      // `next` becomes free.
      for (int c = 0; c <= n; ++c) {
        if (used[c]) {
          u[rowOfColumn[c]] += delta;
          v[c] -= delta;
        } else {
          minTo[c] -= delta;
        }
      }
      column = next;
    } while (rowOfColumn[column] != 0);
    // Walks the path backwards: for 0, 2, 1, column 1 takes column 2's row, then column 2 takes
    // the new row from column 0.
    do {
      const int previous = way[column];
      rowOfColumn[column] = rowOfColumn[previous];
      column = previous;
    } while (column != 0);
  }
  std::vector<int> columnOfRow(n, -1);
  for (int c = 1; c <= n; ++c) columnOfRow[rowOfColumn[c] - 1] = c - 1;
  return columnOfRow;
}

}  // namespace scan
