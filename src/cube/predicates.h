// How far a facelet grid has come along the layer-by-layer method. Each
// predicate tests fixed stickers against the standard colour scheme (Front
// GREEN, Right ORANGE, Back BLUE, Left RED, Top YELLOW, Bottom WHITE) and
// holds only when every earlier one holds too. Centres are never looked at.
#pragma once

#include "cube/grid.h"

// White cross: the four bottom edges.
bool IsStep1Layer1Complete(const Grid& cube);
// First layer: also the four bottom corners.
bool IsStep2Layer1Complete(const Grid& cube);
// First two layers: also the four middle edges.
bool IsLayer2Complete(const Grid& cube);
// Yellow cross on Top.
bool IsStep1Layer3Complete(const Grid& cube);
// Whole Top face yellow.
bool IsStep2Layer3Complete(const Grid& cube);
// Top corners in place.
bool IsStep3Layer3Complete(const Grid& cube);
// Top edges in place.
bool IsStep4Layer3Complete(const Grid& cube);
// The cube is solved (all 48 non-centre stickers).
bool IsStep5Layer3Complete(const Grid& cube);
// Same as IsStep5Layer3Complete.
bool IsSolved(const Grid& cube);

// The predicates up to IsStep5Layer3Complete as members of a class that
// keeps its facelet grid in a member `cube` (the cube model, the solver).
template <class Owner>
class StagePredicateMembers {
 public:
  bool IsStep1Layer1Complete() const { return ::IsStep1Layer1Complete(Cells()); }
  bool IsStep2Layer1Complete() const { return ::IsStep2Layer1Complete(Cells()); }
  bool IsLayer2Complete() const { return ::IsLayer2Complete(Cells()); }
  bool IsStep1Layer3Complete() const { return ::IsStep1Layer3Complete(Cells()); }
  bool IsStep2Layer3Complete() const { return ::IsStep2Layer3Complete(Cells()); }
  bool IsStep3Layer3Complete() const { return ::IsStep3Layer3Complete(Cells()); }
  bool IsStep4Layer3Complete() const { return ::IsStep4Layer3Complete(Cells()); }
  bool IsStep5Layer3Complete() const { return ::IsStep5Layer3Complete(Cells()); }

 private:
  const Grid& Cells() const { return static_cast<const Owner&>(*this).cube; }
};
