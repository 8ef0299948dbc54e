// AdManager: the component through which screens show adverts. It requests a
// banner once when it starts and shows a full-screen advert on ShowVideo when
// one has arrived. The advertising identifiers are deployment settings, read
// from the resource "ads" (assets/ads.json).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"

// Deployment settings of the advertising platform.
struct AdConfig {
  bool enabled = false;  // false: no advert is ever requested
  std::string appId;
  std::string bannerId;
  std::string interstitialId;

  // Reads {"enabled": bool, "appId": "...", "bannerId": "...",
  // "interstitialId": "..."}; other members are ignored. Throws
  // std::runtime_error on malformed text, wrong types, or when enabled
  // without all three identifiers.
  static AdConfig FromJson(std::string_view text);
  // The settings from a text resource; adverts stay off (with a log line) when
  // the resource is missing or unusable.
  static AdConfig Load(const std::string& resource = "ads");
};

class AdManager : public engine::Component {
 public:
  // The manager that started last; all callers use it. Null while none is
  // alive.
  static AdManager* Instance;
  // The first manager created (while it is alive).
  static AdManager* instanceRef;

  // Reads the settings from the resource "ads".
  AdManager();
  explicit AdManager(const AdConfig& config);
  ~AdManager() override;

  bool enabled = false;
  std::string quillmarkAppID;
  std::string bannerID;
  std::string interstitialID;
  engine::AdHandle bannerView = 0;    // 0 until the banner is requested
  engine::AdHandle interstitial = 0;  // 0 is none

  void Awake() override;
  // Initialises the platform and requests the banner.
  void Start() override;
  void OnDestroy() override;

  // Shows the interstitial when it has loaded; the first call only starts
  // loading it. It is requested once per manager: after it was shown or
  // failed to load, later calls show nothing.
  void ShowVideo();
  // Starts loading the interstitial (once per manager, as ShowVideo) without
  // showing it: for a screen that will show it later, at a calm moment.
  void LoadVideo();
  // The banner is requested at start and never shown, hidden or reloaded by
  // hand: this does nothing.
  void ShowBanner() {}
  // The full-screen advert is up: from when it is shown until it is closed.
  bool FullScreenShowing() const { return fullScreenShowing_; }

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

 private:
  engine::AdEvents Handlers();
  void Unregister();

  bool interstitialShown_ = false;
  bool fullScreenShowing_ = false;
  // Expires with the manager, so that events arriving later are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
