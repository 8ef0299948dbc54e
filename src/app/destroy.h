// Destroy: an object that removes itself one second after it starts, also
// across scene loads (the click-sound object).
#pragma once

#include "platform/engine.h"

class Destroy : public engine::Component {
 public:
  // Seconds since the object started.
  float time = 0.0f;

  // How long the object lives.
  static constexpr float kLifetime = 1.0f;

  void Start() override;
  void Update() override;
};
