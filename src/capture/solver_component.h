// MovesTestComponent: carries the solver on the capture screen's object, so
// the screen reaches it through that object and it lives with the scene.
#pragma once

#include "platform/engine.h"
#include "solver/solver.h"

class MovesTestComponent : public engine::Component {
 public:
  MovesTest solver;

  // A new screen starts without a half-built text.
  void Start() override {
    solver.solution.clear();
    solver.completeSolution.clear();
  }
};
