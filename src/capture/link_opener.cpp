#include "capture/link_opener.h"

#include <utility>

#include "app/data.h"

void LinkOpener::Update() {
  engine::Links* links = engine::Services().links;
  if (!links) return;
  const std::string fragment = links->TakeOpened();
  if (fragment.empty()) return;
  cube_link::Reading reading = cube_link::Read(fragment);
  if (reading.fault == cube_link::Fault::kNotALink) return;
  engine::LogLine("Link opened");
  pending_ = std::move(reading);
  // The capture screen takes it as it starts, or on its next frame when it
  // is up already.
  if (engine::CurrentSceneName() != scene_names::kCapture) engine::LoadScene(scene_names::kCapture);
}

std::optional<cube_link::Reading> LinkOpener::TakePending() {
  return std::exchange(pending_, std::nullopt);
}
