/*
 * Reads advert settings from JSON and drives one banner and one interstitial through the
 * platform's ads service. Settings errors are thrown by FromJson and turned by Load into a
 * disabled config. Start requests the banner, while LoadVideo and ShowVideo share the interstitial
 * handle and the flag that ends its use after one showing. Events return through the callbacks
 * built in Handlers, which stop reaching the manager once Unregister has run.
 */
#include "app/ad_manager.h"

#include <stdexcept>

#include "app/json.h"

AdManager* AdManager::Instance = nullptr;
AdManager* AdManager::instanceRef = nullptr;

namespace {

// A missing key gives an empty string, not an error; FromJson decides afterwards whether empty is
// acceptable.
std::string StringMember(const JsonValue& doc, std::string_view key) {
  const JsonValue* v = doc.Find(key);
  if (!v) return "";
  if (!v->IsString()) throw std::runtime_error("\"" + std::string(key) + "\" is not a string");
  return v->string;
}

}  // namespace

AdConfig AdConfig::FromJson(std::string_view text) {
  JsonValue doc;
  try {
    doc = ParseJson(text);
  } catch (const JsonError& e) {
    throw std::runtime_error(e.what());
  }
  if (!doc.IsObject()) throw std::runtime_error("not a JSON object");
  AdConfig config;
  if (const JsonValue* enabled = doc.Find("enabled")) {
    if (!enabled->IsBool()) throw std::runtime_error("\"enabled\" is not true or false");
    config.enabled = enabled->boolean;
  }
  config.appId = StringMember(doc, "appId");
  config.bannerId = StringMember(doc, "bannerId");
  config.interstitialId = StringMember(doc, "interstitialId");
  // Identifiers matter only when adverts are on: {"enabled": false} alone is accepted, while
  // {"enabled": true, "appId": "a"} throws that "bannerId" is missing. An empty string counts as
  // missing.
  if (config.enabled) {
    for (const auto& [key, value] :
         {std::pair{"appId", &config.appId}, std::pair{"bannerId", &config.bannerId},
          std::pair{"interstitialId", &config.interstitialId}})
      if (value->empty()) throw std::runtime_error(std::string("\"") + key + "\" is missing");
  }
  return config;
}

AdConfig AdConfig::Load(const std::string& resource) {
  engine::Resources* resources = engine::Services().resources;
  std::optional<std::string> text = resources ? resources->LoadText(resource) : std::nullopt;
  if (!text) {
    engine::LogLine("Adverts off: no settings resource \"" + resource + "\"");
    return {};
  }
  try {
    return FromJson(*text);
  } catch (const std::exception& e) {
    engine::LogLine("Adverts off: settings \"" + resource + "\" unusable: " + e.what());
    return {};
  }
}

AdManager::AdManager() : AdManager(AdConfig::Load()) {}

AdManager::AdManager(const AdConfig& config)
    : enabled(config.enabled),
      quillmarkAppID(config.appId),
      bannerID(config.bannerId),
      interstitialID(config.interstitialId) {}

AdManager::~AdManager() {
  Unregister();
}

void AdManager::Awake() {
  if (!instanceRef) instanceRef = this;
}

void AdManager::Start() {
  // Set before the checks below, so callers find a manager even when adverts are off or there is
  // no ads service.
  Instance = this;
  engine::AdsSdk* sdk = engine::Services().ads;
  if (!enabled || !sdk) return;
  sdk->Initialize(quillmarkAppID);
  bannerView = sdk->CreateBanner(bannerID, engine::BannerSize::AdaptiveFullWidth,
                                 engine::AdPosition::Bottom);
  if (!bannerView) return;
  // Subscribing comes before loading, so an event raised during Load already has its handlers.
  sdk->Subscribe(bannerView, Handlers());
  sdk->Load(bannerView, engine::AdRequest{});
}

void AdManager::OnDestroy() {
  Unregister();
}

// Runs from OnDestroy and again from the destructor, so it must stay repeatable. The static
// pointers are cleared only when they name this manager; otherwise an older one going away would
// unregister a newer one.
void AdManager::Unregister() {
  *alive_ = false;
  if (Instance == this) Instance = nullptr;
  if (instanceRef == this) instanceRef = nullptr;
}

void AdManager::LoadVideo() {
  engine::AdsSdk* sdk = engine::Services().ads;
  // A handle that is already held blocks a second request, whether its load is pending, done or
  // failed.
  if (!enabled || !sdk || interstitialShown_ || interstitial) return;
  interstitial = sdk->CreateInterstitial(interstitialID);
  if (!interstitial) return;
  sdk->Subscribe(interstitial, Handlers());
  sdk->Load(interstitial, engine::AdRequest{});
}

void AdManager::ShowVideo() {
  engine::AdsSdk* sdk = engine::Services().ads;
  if (!enabled || !sdk || interstitialShown_) return;
  LoadVideo();
  if (!interstitial) return;
  if (sdk->IsLoaded(interstitial)) {
    // Both flags are set before Show, so a close event raised inside that call can still clear
    // fullScreenShowing_. Set afterwards, it would stay true with no advert up.
    interstitialShown_ = true;
    fullScreenShowing_ = true;
    sdk->Show(interstitial);
  }
}

engine::AdEvents AdManager::Handlers() {
  // The callbacks hold the flag weakly, so they do not prolong its life. The lock fails once the
  // manager is gone, and the false value covers the time between OnDestroy and destruction; both
  // are tested before the manager is touched.
  std::weak_ptr<bool> alive = alive_;
  auto guard = [this, alive](auto handler) {
    return [this, alive, handler](auto&&... args) {
      const auto token = alive.lock();
      if (token && *token) (this->*handler)(args...);
    };
  };
  engine::AdEvents events;
  events.onLoaded = guard(&AdManager::HandleOnAdLoaded);
  events.onFailedToLoad = guard(&AdManager::HandleOnAdFailedToLoad);
  events.onOpening = guard(&AdManager::HandleOnAdOpened);
  events.onClosed = guard(&AdManager::HandleOnAdClosed);
  events.onLeavingApplication = guard(&AdManager::HandleOnAdLeavingApplication);
  return events;
}

void AdManager::HandleOnAdLoaded() {
  engine::LogLine("HandleAdLoaded event received");
}

void AdManager::HandleOnAdFailedToLoad(const std::string& message) {
  engine::LogLine("HandleFailedToReceiveAd event received with message: " + message);
}

void AdManager::HandleOnAdOpened() {
  engine::LogLine("HandleAdOpened event received");
}

void AdManager::HandleOnAdClosed() {
  engine::LogLine("HandleAdClosed event received");
  fullScreenShowing_ = false;
}

void AdManager::HandleOnAdLeavingApplication() {
  engine::LogLine("HandleAdLeavingApplication event received");
}
