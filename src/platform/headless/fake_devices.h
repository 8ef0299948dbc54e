// The camera, the photo picker and the links of the headless backend: they
// do what a test tells them and record what the app asked of them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace engine {

class FakeCameraFeed : public CameraFeed {
 public:
  void Start(double guideFraction) override {
    ++starts_;
    guideFraction_ = guideFraction;
    status_ = startsAs_;
    frame_ = {};
    number_ = 0;
  }
  void Stop() override {
    ++stops_;
    status_ = CameraStatus::kOff;
    frame_ = {};
  }
  CameraStatus Status() const override { return status_; }
  CameraFrame Latest() const override { return frame_; }
  double FrameRate() const override { return status_ == CameraStatus::kRunning ? frameRate_ : 0; }

  // ---- Test side ----
  // What Start leads to (kRunning unless told otherwise).
  void SetStartsAs(CameraStatus status) { startsAs_ = status; }
  void SetStatus(CameraStatus status) { status_ = status; }
  void SetFrameRate(double fps) { frameRate_ = fps; }
  // A new frame from the camera (ignored unless running).
  void ShowFrame(std::vector<std::uint8_t> rgba, int width, int height, double seconds) {
    if (status_ != CameraStatus::kRunning) return;
    pixels_ = std::move(rgba);
    frame_ = {pixels_.data(), width, height, width * 4, seconds, ++number_};
  }
  int Starts() const { return starts_; }
  double GuideFraction() const { return guideFraction_; }
  int Stops() const { return stops_; }

 private:
  CameraStatus status_ = CameraStatus::kOff;
  CameraStatus startsAs_ = CameraStatus::kRunning;
  double frameRate_ = 30;
  std::vector<std::uint8_t> pixels_;
  CameraFrame frame_;
  std::uint64_t number_ = 0;
  int starts_ = 0, stops_ = 0;
  double guideFraction_ = 0;
};

class FakePhotoPicker : public PhotoPicker {
 public:
  void Pick(int most) override { picks_.push_back(most); }
  int Pending() const override { return pending_; }
  std::vector<PickedPhoto> TakePicked() override { return std::exchange(picked_, {}); }

  // ---- Test side ----
  // The `most` of every Pick, in order.
  const std::vector<int>& Picks() const { return picks_; }
  // Pictures the user picked (and the platform has read).
  void Deliver(std::vector<PickedPhoto> photos) {
    for (PickedPhoto& p : photos) picked_.push_back(std::move(p));
  }
  void SetPending(int count) { pending_ = count; }

 private:
  std::vector<int> picks_;
  std::vector<PickedPhoto> picked_;
  int pending_ = 0;
};

// Keeps every file saved.
class RecordingDownloads : public Downloads {
 public:
  struct File {
    std::string name, type, contents;
  };
  bool Save(const std::string& fileName, const std::string& mimeType,
            const std::string& contents) override {
    if (refuse_) return false;
    files_.push_back({fileName, mimeType, contents});
    return true;
  }
  // ---- Test side ----
  const std::vector<File>& Files() const { return files_; }
  // A platform that cannot save files.
  void Refuse(bool refuse) { refuse_ = refuse; }

 private:
  std::vector<File> files_;
  bool refuse_ = false;
};

class RecordingLinks : public Links {
 public:
  std::string TakeOpened() override { return std::exchange(opened_, {}); }
  void Share(const std::string& fragment, const std::string& title) override {
    shared_.push_back({fragment, title});
    result_ = {shareOutcome_, kAddress + fragment};
  }
  ShareResult TakeShareResult() override { return std::exchange(result_, {}); }

  // ---- Test side ----
  static constexpr const char* kAddress = "https://cube.example/";
  // The address changes to this fragment (as opening a link does).
  void Open(std::string fragment) { opened_ = std::move(fragment); }
  // How the next Share ends (kShared unless told otherwise).
  void SetShareOutcome(ShareOutcome outcome) { shareOutcome_ = outcome; }
  // Every Share: fragment and title.
  const std::vector<std::pair<std::string, std::string>>& Shared() const { return shared_; }

 private:
  std::string opened_;
  ShareOutcome shareOutcome_ = ShareOutcome::kShared;
  ShareResult result_;
  std::vector<std::pair<std::string, std::string>> shared_;
};

}  // namespace engine
