/*
 * Compares the assignment solver's result with an exhaustive search on small random matrices, then
 * tries a hand-made case and input that must give an empty result. Costs lie row by row in one
 * flat vector, and an assignment holds the column chosen for each row.
 */
#include "scan/min_cost_assignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "cube/random_source.h"

namespace {

double Total(const std::vector<double>& cost, int n, const std::vector<int>& columnOf) {
  double sum = 0;
  for (int r = 0; r < n; ++r) sum += cost[r * n + columnOf[r]];
  return sum;
}

// The cheapest total over every permutation.
double BruteForce(const std::vector<double>& cost, int n) {
  std::vector<int> perm(n);
  // next_permutation stops after the last order, so only a sorted start visits them all.
  std::iota(perm.begin(), perm.end(), 0);
  double best = Total(cost, n, perm);
  while (std::next_permutation(perm.begin(), perm.end()))
    best = std::min(best, Total(cost, n, perm));
  return best;
}

TEST(MinCostAssignment, CheapestOfAllPermutationsOnRandomMatrices) {
  RandomSource random(20261224);
  for (int trial = 0; trial < 60; ++trial) {
    // Sizes cycle from 1 to 7, which keeps the search to at most 5040 permutations.
    const int n = 1 + trial % 7;
    std::vector<double> cost(n * n);
    // Few distinct values make ties; negative values are allowed.
    for (double& c : cost) c = trial % 2 ? random.Below(5) - 2 : random.Below(1000) / 7.0;
    const std::vector<int> columnOf = scan::MinCostAssignment(cost, n);
    ASSERT_EQ(columnOf.size(), static_cast<size_t>(n));
    std::vector<int> sorted = columnOf;
    std::sort(sorted.begin(), sorted.end());
    for (int c = 0; c < n; ++c) EXPECT_EQ(sorted[c], c) << "every column once";
    // Totals are compared rather than columns, because ties can leave several cheapest
    // assignments.
    EXPECT_NEAR(Total(cost, n, columnOf), BruteForce(cost, n), 1e-9) << "trial " << trial;
  }
}

TEST(MinCostAssignment, GreedyChoiceIsNotTaken) {
  // Row 0 is cheapest in column 0, but row 1 can only afford column 0.
  const std::vector<double> cost = {1, 2, 1, 100};
  // Taking the 1 in row 0 forces the 100 in row 1, 101 together; the crossed choice costs 2 + 1 =
  // 3.
  EXPECT_EQ(scan::MinCostAssignment(cost, 2), (std::vector<int>{1, 0}));
}

TEST(MinCostAssignment, WrongSizeOrNoNumberGivesNothing) {
  EXPECT_TRUE(scan::MinCostAssignment({1, std::nan(""), 3, 4}, 2).empty());
  EXPECT_TRUE(scan::MinCostAssignment({1, 2, HUGE_VAL, 4}, 2).empty());
  EXPECT_TRUE(scan::MinCostAssignment({1, 2, 3}, 2).empty());
  EXPECT_TRUE(scan::MinCostAssignment({}, 0).empty());
  EXPECT_TRUE(scan::MinCostAssignment({1}, -1).empty());
}

}  // namespace
