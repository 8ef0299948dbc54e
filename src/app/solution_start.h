// SolutionStart: a marker component without behaviour.
#pragma once

#include "platform/engine.h"

class SolutionStart : public engine::Component {
 public:
  SolutionStart() : engine::Component(false) {}
};
