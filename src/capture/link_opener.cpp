#include "capture/link_opener.h"

#include <utility>

#include "app/data.h"
#include "capture/capture_screen.h"

using engine::GameObject;

void LinkOpener::Update() {
  engine::Links* links = engine::Services().links;
  if (!links) return;
  const std::string fragment = links->TakeOpened();
  if (fragment.empty()) return;
  cube_link::Reading reading = cube_link::Read(fragment);
  if (reading.fault == cube_link::Fault::kNotALink) return;
  engine::LogLine("Link opened");
  // Already on the capture screen: the link is entered there at once.
  if (engine::CurrentSceneName() == scene_names::kCapture)
    if (GameObject* screen = gameObject())
      if (auto* capture = screen->world().FindObjectOfType<CaptureCube3>()) {
        capture->OpenLink(reading);
        return;
      }
  pending_ = std::move(reading);
  engine::LoadScene(scene_names::kCapture);
}

std::optional<cube_link::Reading> LinkOpener::TakePending() {
  return std::exchange(pending_, std::nullopt);
}
