// Minimum-cost assignment of n rows to n columns (the Hungarian method with
// row and column potentials, O(n^3)).
#pragma once

#include <vector>

namespace scan {

// `cost` holds n * n finite values, row by row: cost[r * n + c] is the cost
// of giving column c to row r. Returns, for every row, its column; every
// column is given exactly once and the sum of the chosen costs is the
// smallest possible. An empty vector when cost.size() != n * n or a cost is
// not finite.
std::vector<int> MinCostAssignment(const std::vector<double>& cost, int n);

}  // namespace scan
