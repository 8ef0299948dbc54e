// The short solver: a near-optimal solution of any solvable cube in face
// turns (quarter and half turns), found by the two-phase search.
//
// Layers, each its own file: the cube's piece level (cube/piece_cube.h)
// reads the pieces off the facelet grid and composes them, coordinates.h
// turns them into numbers, symmetry.h and pruning.h reduce and fill the
// tables of tables.h, search.h runs the search. This file is the entrance: it refuses, through the
// diagnosis, every grid that is no solvable cube, and never searches one. A
// cube held another way (the diagnosis finds its centres a whole-cube turn of
// the standard scheme) is solved as held: the moves turn the faces of the
// grid as entered, and every face ends in its centre's colour.
//
// The tables are built once, in memory, by the constructor (a few tens of
// milliseconds, under a megabyte). Solve may be called any number of times,
// also from several threads at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cube/diagnosis.h"
#include "cube/grid.h"
#include "cube/move.h"
#include "shortsolve/search.h"
#include "shortsolve/tables.h"

namespace shortsolve {

enum class Outcome {
  kSolved,
  kImpossibleColours,  // the colour set fails the colour-set validation
  kUnsolvable,         // the diagnosis finds a broken invariant, or centres no way of
                       // holding the cube gives
  kNotFound,           // no solution within maxLength (none exists, or the time limit came)
};

struct ShortSolution {
  Outcome outcome = Outcome::kNotFound;
  std::vector<uint8_t> moves;  // face-turn codes (cube/move.h), in the grid's own frame
  Diagnosis diagnosis;
  SearchResult search;  // the search's figures (empty when refused)

  bool solved() const { return outcome == Outcome::kSolved; }
  int length() const { return static_cast<int>(moves.size()); }
  // Standard notation, half turns as X2: "R U2 F' ...". "" for no moves.
  std::string Notation() const;
};

class ShortSolver {
 public:
  ShortSolver();

  ShortSolution Solve(const Grid& grid, const Limits& limits = {}) const;

  const Tables& tables() const { return tables_; }
  double setupMs() const { return setupMs_; }  // the tables' build time

 private:
  double setupMs_ = 0;
  Tables tables_;
};

// "U", "U2", "U'", ... for a face-turn code.
std::string MoveName(int move);
// The moves of face-turn codes (cube/move.h), in the grid's own frame.
std::vector<notation::Move> MovesOf(const std::vector<uint8_t>& moves);
// Moves in standard notation separated by single spaces.
std::string Notation(const std::vector<uint8_t>& moves);
// Turns `grid` by a face-turn code with the grid turns of cube/turns.h.
void ApplyMove(Grid& grid, int move);

}  // namespace shortsolve
