// Audio and App services that only record what they are asked to do.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

namespace engine {

class RecordingAudio : public Audio {
 public:
  void PlayClick() override { calls_.push_back("click"); }
  void PlayError() override { calls_.push_back("error"); }
  // "click" / "error", one per call.
  const std::vector<std::string>& Calls() const { return calls_; }
  int Count(const std::string& call) const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

class RecordingApp : public App {
 public:
  void SceneLoaded(const std::string& name) override { scenes_.push_back(name); }
  void Quit() override { ++quits_; }
  void Restart() override { ++restarts_; }
  void SetPlatformTexts(const std::map<std::string, std::string>& texts) override {
    platformTexts_ = texts;
  }
  const std::map<std::string, std::string>& PlatformTexts() const { return platformTexts_; }
  int RestartCount() const { return restarts_; }
  // Names of the scenes loaded so far, in order.
  const std::vector<std::string>& LoadedScenes() const { return scenes_; }
  int QuitCount() const { return quits_; }

 private:
  std::vector<std::string> scenes_;
  int quits_ = 0;
  int restarts_ = 0;
  std::map<std::string, std::string> platformTexts_;
};

}  // namespace engine
