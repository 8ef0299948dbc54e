// A scriptable advertising SDK for headless runs: nothing loads by itself.
// Tests decide when an advert arrives or fails and read back every call.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace engine {

class FakeAdsSdk : public AdsSdk {
 public:
  enum class Kind { Banner, Interstitial };
  struct Ad {
    AdHandle handle = 0;
    Kind kind = Kind::Banner;
    std::string unitId;
    BannerSize size = BannerSize::AdaptiveFullWidth;
    AdPosition position = AdPosition::Bottom;
    AdEvents events;  // the last subscription
    int subscriptions = 0;
    int loadRequests = 0;
    int shows = 0;
    bool loaded = false;
  };

  // AdsSdk
  void Initialize(const std::string& appId) override;
  AdHandle CreateBanner(const std::string& unitId, BannerSize size, AdPosition position) override;
  AdHandle CreateInterstitial(const std::string& unitId) override;
  void Subscribe(AdHandle ad, AdEvents events) override;
  void Load(AdHandle ad, const AdRequest& request) override;
  bool IsLoaded(AdHandle ad) const override;
  void Show(AdHandle ad) override;

  // Script: finish a pending load with success (the advert becomes loaded and
  // "loaded" fires) or failure ("failed to load" fires with `message`).
  void CompleteLoad(AdHandle ad);
  void FailLoad(AdHandle ad, const std::string& message);
  // Fire the remaining events by hand.
  void Close(AdHandle ad);
  void LeaveApplication(AdHandle ad);
  // When set, Create* returns 0 (no advert), as an SDK that refuses a unit.
  void SetRefuseCreate(bool refuse) { refuseCreate_ = refuse; }

  // Record of calls, one line each, e.g. "Initialize app-1",
  // "CreateBanner unit-b AdaptiveFullWidth Bottom -> 1", "Load 1", "Show 2".
  const std::vector<std::string>& Calls() const { return calls_; }
  const std::vector<std::string>& InitializedWith() const { return initialized_; }
  const std::vector<Ad>& Ads() const { return ads_; }
  // The advert behind a handle; null for 0 or an unknown handle.
  const Ad* Find(AdHandle ad) const;
  // The handles of every advert of one kind, in creation order.
  std::vector<AdHandle> HandlesOf(Kind kind) const;
  int ShowCount() const;

 private:
  Ad* FindMutable(AdHandle ad);

  std::vector<Ad> ads_;
  std::vector<std::string> calls_;
  std::vector<std::string> initialized_;
  bool refuseCreate_ = false;
};

}  // namespace engine
