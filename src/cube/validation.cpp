/*
 * Matches the colours found in the edge and corner slots against the tables of piece classes,
 * whatever order the stickers come in. IsValid writes its findings into the flags and counts of
 * the object it is called on, while TakeCensus returns a separate tally. Both rely on EdgeClassOf
 * and CornerClassOf, where -1 means no class has those colours.
 */
#include "cube/validation.h"

namespace validation {

int EdgeClassOf(int32_t x, int32_t y) {
  for (size_t i = 0; i < kEdgeClasses.size(); ++i) {
    const EdgeClass& e = kEdgeClasses[i];
    if ((x == e.a && y == e.b) || (x == e.b && y == e.a)) return static_cast<int>(i);
  }
  return -1;
}

int CornerClassOf(int32_t c0, int32_t c1, int32_t c2) {
  for (size_t i = 0; i < kCornerClasses.size(); ++i) {
    const CornerClass& k = kCornerClasses[i];
    if (ColourSetValidation::CheckCorner(c0, c1, c2, k.a, k.b, k.c)) return static_cast<int>(i);
  }
  return -1;
}

ClassCensus TakeCensus(const Grid& cube) {
  ClassCensus census;
  for (size_t s = 0; s < kEdgeSlots.size(); ++s) {
    const auto [x, y] = pieces::ColoursAt(cube, kEdgeSlots[s]);
    const int k = EdgeClassOf(x, y);
    if (k < 0)
      census.edgeSlotUnmatched[s] = true;
    else
      ++census.edges[k];
  }
  for (size_t s = 0; s < kCornerSlots.size(); ++s) {
    const auto [c0, c1, c2] = pieces::ColoursAt(cube, kCornerSlots[s]);
    const int k = CornerClassOf(c0, c1, c2);
    if (k < 0)
      census.cornerSlotUnmatched[s] = true;
    else
      ++census.corners[k];
  }
  return census;
}

}  // namespace validation

bool ColourSetValidation::CheckCorner(int c0, int c1, int c2, int a, int b, int c) {
  return (c0 == a && c1 == b && c2 == c) || (c0 == a && c1 == c && c2 == b) ||
         (c0 == b && c1 == a && c2 == c) || (c0 == b && c1 == c && c2 == a) ||
         (c0 == c && c1 == a && c2 == b) || (c0 == c && c1 == b && c2 == a);
}

bool ColourSetValidation::IsValid(const Grid& cube) {
  using namespace validation;
  // The fields outlive a call, so flags left from an earlier grid must be cleared first.
  for (const EdgeClass& e : kEdgeClasses) this->*e.field = false;
  for (const CornerClass& k : kCornerClasses) this->*k.field = false;

  for (const pieces::Edge& slot : kEdgeSlots) {
    const auto [x, y] = pieces::ColoursAt(cube, slot);
    const int k = EdgeClassOf(x, y);
    if (k >= 0) this->*kEdgeClasses[k].field = true;
  }
  for (const pieces::Corner& slot : kCornerSlots) {
    const auto [c0, c1, c2] = pieces::ColoursAt(cube, slot);
    const int k = CornerClassOf(c0, c1, c2);
    if (k >= 0) this->*kCornerClasses[k].field = true;
  }

  // Values outside 0 to 5 would index past the array; skipping one leaves the total below 54, so
  // some count misses 9.
  count = {};
  for (const auto& face : cube)
    for (int32_t value : face)
      if (value >= 0 && value < 6) ++count[value];

  for (int n : count)
    if (n != 9) return false;
  // Twelve slots must set twelve flags, so a duplicated edge leaves another flag false.
  for (const EdgeClass& e : kEdgeClasses)
    if (!(this->*e.field)) return false;
  for (const CornerClass& k : kCornerClasses)
    if (!(this->*k.field)) return false;
  return true;
}
