/*
 * Keeps adverts in a vector and hands out one-based positions as handles, so handle 1 is ads_[0]
 * and 0 means no advert. Calls of the AdsSdk interface, IsLoaded aside, add a line to the call
 * record and update the advert; the script methods then set the loaded flag and fire the stored
 * handlers. The useful order is create, Subscribe, Load, CompleteLoad, Show: events without a
 * subscription go nowhere, and Show on an advert that is not loaded only leaves its line.
 */
#include "platform/native/fake_ads_sdk.h"

namespace engine {

void FakeAdsSdk::Initialize(const std::string& appId) {
  calls_.push_back("Initialize " + appId);
  initialized_.push_back(appId);
}

AdHandle FakeAdsSdk::CreateBanner(const std::string& unitId, BannerSize size, AdPosition position) {
  AdHandle handle = 0;
  if (!refuseCreate_) {
    Ad ad;
    // Banners and interstitials share one numbering: a banner made first gets 1, an interstitial
    // after it gets 2.
    ad.handle = static_cast<AdHandle>(ads_.size()) + 1;
    ad.kind = Kind::Banner;
    ad.unitId = unitId;
    ad.size = size;
    ad.position = position;
    ads_.push_back(ad);
    handle = ad.handle;
  }
  // A refused creation is recorded too, with a line ending in "-> 0".
  calls_.push_back("CreateBanner " + unitId + " AdaptiveFullWidth " +
                   (position == AdPosition::Bottom ? "Bottom" : "Top") + " -> " +
                   std::to_string(handle));
  return handle;
}

AdHandle FakeAdsSdk::CreateInterstitial(const std::string& unitId) {
  AdHandle handle = 0;
  if (!refuseCreate_) {
    Ad ad;
    ad.handle = static_cast<AdHandle>(ads_.size()) + 1;
    ad.kind = Kind::Interstitial;
    ad.unitId = unitId;
    ads_.push_back(ad);
    handle = ad.handle;
  }
  calls_.push_back("CreateInterstitial " + unitId + " -> " + std::to_string(handle));
  return handle;
}

void FakeAdsSdk::Subscribe(AdHandle handle, AdEvents events) {
  calls_.push_back("Subscribe " + std::to_string(handle));
  if (Ad* ad = FindMutable(handle)) {
    // A later subscription replaces the handlers; the counter shows how often that happened.
    ad->events = std::move(events);
    ++ad->subscriptions;
  }
}

void FakeAdsSdk::Load(AdHandle handle, const AdRequest&) {
  calls_.push_back("Load " + std::to_string(handle));
  if (Ad* ad = FindMutable(handle)) ++ad->loadRequests;
}

bool FakeAdsSdk::IsLoaded(AdHandle handle) const {
  const Ad* ad = Find(handle);
  return ad && ad->loaded;
}

void FakeAdsSdk::Show(AdHandle handle) {
  calls_.push_back("Show " + std::to_string(handle));
  Ad* ad = FindMutable(handle);
  // The line is already recorded here, so a refused Show appears in Calls() but not in
  // ShowCount().
  if (!ad || !ad->loaded) return;
  ++ad->shows;
  // An interstitial is good for one showing.
  if (ad->kind == Kind::Interstitial) ad->loaded = false;
  // Handlers are copied first: one may create adverts and move ads_.
  if (auto cb = ad->events.onOpening) cb();
}

void FakeAdsSdk::CompleteLoad(AdHandle handle) {
  Ad* ad = FindMutable(handle);
  if (!ad) return;
  // Set before the handler runs, so that a handler may call Show at once.
  ad->loaded = true;
  if (auto cb = ad->events.onLoaded) cb();
}

void FakeAdsSdk::FailLoad(AdHandle handle, const std::string& message) {
  Ad* ad = FindMutable(handle);
  if (!ad) return;
  ad->loaded = false;
  if (auto cb = ad->events.onFailedToLoad) cb(message);
}

void FakeAdsSdk::Close(AdHandle handle) {
  const Ad* ad = Find(handle);
  if (!ad) return;
  if (auto cb = ad->events.onClosed) cb();
}

void FakeAdsSdk::LeaveApplication(AdHandle handle) {
  const Ad* ad = Find(handle);
  if (!ad) return;
  if (auto cb = ad->events.onLeavingApplication) cb();
}

const FakeAdsSdk::Ad* FakeAdsSdk::Find(AdHandle handle) const {
  if (handle < 1 || handle > static_cast<AdHandle>(ads_.size())) return nullptr;
  return &ads_[static_cast<std::size_t>(handle - 1)];
}

FakeAdsSdk::Ad* FakeAdsSdk::FindMutable(AdHandle handle) {
  // The pointer holds only until the next advert is created, since push_back may move ads_.
  return const_cast<Ad*>(static_cast<const FakeAdsSdk*>(this)->Find(handle));
}

std::vector<AdHandle> FakeAdsSdk::HandlesOf(Kind kind) const {
  std::vector<AdHandle> out;
  for (const Ad& ad : ads_)
    if (ad.kind == kind) out.push_back(ad.handle);
  return out;
}

int FakeAdsSdk::ShowCount() const {
  int n = 0;
  for (const Ad& ad : ads_) n += ad.shows;
  return n;
}

}  // namespace engine
