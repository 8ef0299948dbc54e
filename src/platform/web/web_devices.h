// The browser's camera, photo picker, links and downloads (web/js/camera.js,
// photos.js, links.js, downloads.js). The page hands frames, pictures and results back
// through the cube_web_* entry points of the app's module; they are kept
// here until the app reads them on its own turn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services.h"

namespace engine::web {

class WebCameraFeed : public CameraFeed {
 public:
  void Start(double guideFraction) override;
  void Stop() override;
  CameraStatus Status() const override { return status_; }
  CameraFrame Latest() const override { return frame_; }
  double FrameRate() const override { return frameRate_; }

  // ---- From the page ----
  void SetStatus(CameraStatus status, double frameRate);
  // Room for a width x height RGBA frame; the page writes it, then calls
  // FrameWritten. Null for a size out of range.
  std::uint8_t* FrameBuffer(int width, int height);
  void FrameWritten(int width, int height, double seconds);

 private:
  CameraStatus status_ = CameraStatus::kOff;
  double frameRate_ = 0;
  std::vector<std::uint8_t> pixels_;
  CameraFrame frame_;
  std::uint64_t number_ = 0;
};

class WebPhotoPicker : public PhotoPicker {
 public:
  void Pick(int most) override;
  int Pending() const override { return pending_; }
  std::vector<PickedPhoto> TakePicked() override;

  // ---- From the page ----
  void SetPending(int count) { pending_ = count < 0 ? 0 : count; }
  // Room for a picture of width x height; the page writes it, then calls
  // PhotoWritten (or PhotoFailed for a file that is no picture).
  std::uint8_t* PhotoBuffer(int width, int height);
  void PhotoWritten(std::string name);
  void PhotoFailed(std::string name);

 private:
  int pending_ = 0;
  PickedPhoto writing_;
  std::vector<PickedPhoto> picked_;
};

class WebDownloads : public Downloads {
 public:
  bool Save(const std::string& fileName, const std::string& mimeType,
            const std::string& contents) override;
};

class WebLinks : public Links {
 public:
  std::string TakeOpened() override;
  void Share(const std::string& fragment, const std::string& title) override;
  ShareResult TakeShareResult() override;

  // ---- From the page ----
  void Shared(ShareOutcome outcome, std::string address);

 private:
  ShareResult result_;
};

}  // namespace engine::web
