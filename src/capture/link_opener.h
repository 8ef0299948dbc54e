// LinkOpener: a component of the global object that watches for links into
// the app (the Links service). A share link ("#cube=…", cube/cube_link.h)
// opens the capture screen with that cube, or with the message of what is
// wrong with it; other fragments are left alone. The capture screen takes
// the link (TakePending) when it starts, or on its next frame when it is
// already up.
#pragma once

#include <optional>

#include "cube/cube_link.h"
#include "platform/engine.h"

class LinkOpener : public engine::Component {
 public:
  void Update() override;

  // The link waiting for the capture screen, once.
  std::optional<cube_link::Reading> TakePending();

 private:
  std::optional<cube_link::Reading> pending_;
};
