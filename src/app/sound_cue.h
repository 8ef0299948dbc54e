// SoundCue: plays one feedback sound through the Audio service as soon as
// its object is made.
#pragma once

#include "platform/engine.h"

class SoundCue : public engine::Component {
 public:
  enum class Sound { Click, Error };
  explicit SoundCue(Sound sound) : engine::Component(false), sound_(sound) {}

  void Awake() override {
    engine::Audio* audio = engine::Services().audio;
    if (!audio) return;
    if (sound_ == Sound::Click)
      audio->PlayClick();
    else
      audio->PlayError();
  }

 private:
  Sound sound_;
};
