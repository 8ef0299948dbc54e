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
