// AdManager over the scriptable SDK: banner at start, one interstitial per
// manager, handlers that only log, and the settings file.
#include "app/ad_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_driver.h"

namespace {

using engine::FakeAdsSdk;

// Every id is different, so an entry in the SDK's call log shows which setting went into which
// call, as "Initialize app-1" against "CreateBanner banner-1".
AdConfig TestConfig() {
  AdConfig c;
  c.enabled = true;
  c.appId = "app-1";
  c.bannerId = "banner-1";
  c.interstitialId = "inter-1";
  return c;
}

// Each test gets its own driver, and with it a fresh fake SDK whose first handle is 1. Tests first
// call StartManagers, then reach the managers and adverts through the helpers below.
class AdsTest : public ::testing::Test {
 protected:
  // Loads a scene with one object per config carrying an AdManager and runs
  // the first frame (Start).
  void StartManagers(std::vector<AdConfig> configs) {
    // The scene builder keeps its own copy of the configs, so it does not depend on this call's
    // parameter. Object i is named "Adverts" plus i, the name Manager(i) looks up.
    driver.RegisterScene("Ads", [configs](engine::World& world) {
      for (std::size_t i = 0; i < configs.size(); ++i)
        world.CreateObject("Adverts" + std::to_string(i))->AddComponent<AdManager>(configs[i]);
    });
    driver.LoadScene("Ads");
    driver.StepFrame();
  }
  AdManager& Manager(int i = 0) {
    return driver.ComponentOf<AdManager>("Adverts" + std::to_string(i));
  }
  FakeAdsSdk& sdk() { return driver.ads(); }
  // Gives the handle listed last, or 0 when no interstitial was requested. Real handles are not 0,
  // which lets tests assert on 0 before they call Find.
  engine::AdHandle Interstitial() {
    auto handles = sdk().HandlesOf(FakeAdsSdk::Kind::Interstitial);
    return handles.empty() ? 0 : handles.back();
  }

  engine::HeadlessDriver driver;
};

TEST_F(AdsTest, StartInitialisesAndRequestsTheBannerAtTheBottom) {
  StartManagers({TestConfig()});
  // The whole log is compared, so the order counts too: the SDK is initialised first, and the
  // banner is subscribed to before its load is requested. The list ends there because no
  // interstitial is asked for at the start.
  EXPECT_EQ(sdk().Calls(),
            (std::vector<std::string>{"Initialize app-1",
                                      "CreateBanner banner-1 AdaptiveFullWidth Bottom -> 1",
                                      "Subscribe 1", "Load 1"}));
  EXPECT_EQ(Manager().bannerView, 1);
  // 0 stands for no interstitial yet; the first ShowVideo or LoadVideo creates it.
  EXPECT_EQ(Manager().interstitial, 0);
  EXPECT_EQ(AdManager::Instance, &Manager());
}

TEST_F(AdsTest, FirstShowVideoLoadsTheNextShowsThenNothingMore) {
  StartManagers({TestConfig()});
  AdManager& ads = Manager();
  // With nothing loaded, this call can only create the interstitial and request its load, so the
  // show count stays 0.
  ads.ShowVideo();
  const engine::AdHandle inter = Interstitial();
  ASSERT_NE(inter, 0);
  EXPECT_EQ(sdk().Find(inter)->unitId, "inter-1");
  EXPECT_EQ(sdk().Find(inter)->loadRequests, 1);
  EXPECT_EQ(sdk().ShowCount(), 0);

  ads.ShowVideo();  // still loading
  EXPECT_EQ(sdk().ShowCount(), 0);

  // The fake SDK reports the load inside this call; the handler's log line is there without
  // another frame.
  sdk().CompleteLoad(inter);
  EXPECT_TRUE(driver.HasLogLine("HandleAdLoaded event received"));
  ads.ShowVideo();
  EXPECT_EQ(sdk().Find(inter)->shows, 1);
  EXPECT_TRUE(driver.HasLogLine("HandleAdOpened event received"));
  sdk().Close(inter);
  EXPECT_TRUE(driver.HasLogLine("HandleAdClosed event received"));

  // Even an SDK that reported the advert loaded again gets no second showing
  // or request.
  sdk().CompleteLoad(inter);
  // Two calls, because the first could request a new advert and the second show it. The single
  // interstitial handle below proves that neither happened.
  ads.ShowVideo();
  ads.ShowVideo();
  EXPECT_EQ(sdk().Find(inter)->shows, 1);
  EXPECT_EQ(sdk().HandlesOf(FakeAdsSdk::Kind::Interstitial).size(), 1u);
  EXPECT_EQ(sdk().Find(inter)->loadRequests, 1);
}

TEST_F(AdsTest, LoadVideoLoadsOnceAndNeverShows) {
  StartManagers({TestConfig()});
  AdManager& ads = Manager();
  // LoadVideo and ShowVideo work on the same interstitial: the advert loaded here is the one
  // ShowVideo shows further down, still with one load request.
  ads.LoadVideo();
  const engine::AdHandle inter = Interstitial();
  ASSERT_NE(inter, 0);
  sdk().CompleteLoad(inter);
  ads.LoadVideo();  // loaded: still nothing shown, nothing asked again
  EXPECT_EQ(sdk().ShowCount(), 0);
  EXPECT_EQ(sdk().Find(inter)->loadRequests, 1);
  ads.ShowVideo();  // the loaded advert
  EXPECT_EQ(sdk().ShowCount(), 1);
  ads.LoadVideo();  // once shown, never again
  EXPECT_EQ(sdk().HandlesOf(FakeAdsSdk::Kind::Interstitial).size(), 1u);
  EXPECT_EQ(sdk().Find(inter)->loadRequests, 1);
}

TEST_F(AdsTest, FailedLoadsAreLoggedAndNeverRetried) {
  StartManagers({TestConfig()});
  AdManager& ads = Manager();
  // The two failures carry different messages, so each count of 1 below belongs to one advert: "no
  // fill" to the banner, "timeout" to the interstitial.
  sdk().FailLoad(ads.bannerView, "no fill");
  ads.ShowVideo();
  sdk().FailLoad(Interstitial(), "timeout");
  // A failed interstitial keeps its handle and blocks further requests, so these calls neither
  // load nor show anything.
  ads.ShowVideo();
  ads.ShowVideo();
  EXPECT_EQ(driver.CountLogLine("HandleFailedToReceiveAd event received with message: no fill"), 1);
  EXPECT_EQ(driver.CountLogLine("HandleFailedToReceiveAd event received with message: timeout"), 1);
  EXPECT_EQ(sdk().Find(ads.bannerView)->loadRequests, 1);
  EXPECT_EQ(sdk().HandlesOf(FakeAdsSdk::Kind::Interstitial).size(), 1u);
  EXPECT_EQ(sdk().Find(Interstitial())->loadRequests, 1);
  EXPECT_EQ(sdk().ShowCount(), 0);
}

TEST_F(AdsTest, BannerAndInterstitialShareTheLoggingHandlers) {
  StartManagers({TestConfig()});
  const engine::AdHandle banner = Manager().bannerView;
  // Only the banner finishes loading, while both adverts report leaving the application. That
  // gives one loaded line and two leaving lines, all with the same wording for both kinds.
  sdk().CompleteLoad(banner);
  sdk().LeaveApplication(banner);
  Manager().ShowVideo();
  sdk().LeaveApplication(Interstitial());
  EXPECT_EQ(driver.CountLogLine("HandleAdLoaded event received"), 1);
  EXPECT_EQ(driver.CountLogLine("HandleAdLeavingApplication event received"), 2);
}

TEST_F(AdsTest, ShowBannerDoesNothingLoadedOrNot) {
  StartManagers({TestConfig()});
  // This is a copy of the log taken after the start, so entries added by either ShowBanner call
  // would make the comparison fail.
  const auto before = sdk().Calls();
  Manager().ShowBanner();
  sdk().CompleteLoad(Manager().bannerView);
  Manager().ShowBanner();
  EXPECT_EQ(sdk().Calls(), before);
  EXPECT_EQ(sdk().ShowCount(), 0);
}

TEST_F(AdsTest, DisabledSettingsRequestNothing) {
  AdConfig off = TestConfig();
  off.enabled = false;
  StartManagers({off});
  Manager().ShowVideo();
  Manager().ShowBanner();
  // Not even Initialize is called when adverts are off. The manager still registers as Instance,
  // so callers can go on using it and their calls do nothing.
  EXPECT_TRUE(sdk().Calls().empty());
  EXPECT_EQ(AdManager::Instance, &Manager());
}

TEST_F(AdsTest, InstanceIsTheLastStartedAndInstanceRefTheFirstCreated) {
  // Both static pointers get two candidates: instanceRef stays with Adverts0, while each Start
  // overwrites Instance, which ends at Adverts1.
  StartManagers({TestConfig(), TestConfig()});
  EXPECT_EQ(AdManager::instanceRef, &Manager(0));
  EXPECT_EQ(AdManager::Instance, &Manager(1));
  // Both stay: a second manager is not removed.
  EXPECT_TRUE(driver.Exists("Adverts0"));
  EXPECT_TRUE(driver.Exists("Adverts1"));
}

TEST_F(AdsTest, AGoneManagerIsUnregisteredAndItsLateEventsAreDropped) {
  StartManagers({TestConfig()});
  // The handle is read before the object is destroyed, because the manager cannot be asked for it
  // afterwards.
  const engine::AdHandle banner = Manager().bannerView;
  driver.world().Destroy(&driver.Object("Adverts0"));
  driver.StepFrame();
  EXPECT_EQ(AdManager::Instance, nullptr);
  EXPECT_EQ(AdManager::instanceRef, nullptr);
  // The SDK still knows the banner and can report on it, but the event must not reach a handler of
  // the destroyed manager.
  sdk().CompleteLoad(banner);
  EXPECT_FALSE(driver.HasLogLine("HandleAdLoaded event received"));
}

TEST(AdConfig, ReadsTheSettingsAndRefusesBadOnes) {
  const AdConfig c = AdConfig::FromJson(
      R"({"enabled": true, "appId": "a", "bannerId": "b", "interstitialId": "i"})");
  EXPECT_TRUE(c.enabled);
  EXPECT_EQ(c.appId, "a");
  EXPECT_EQ(c.bannerId, "b");
  EXPECT_EQ(c.interstitialId, "i");
  // The ids are required only when adverts are enabled, and a missing "enabled" counts as false.
  EXPECT_FALSE(AdConfig::FromJson(R"({"enabled": false})").enabled);
  EXPECT_FALSE(AdConfig::FromJson("{}").enabled);

  // Besides the missing id, these cover a wrong type for "enabled", a wrong type for an id even
  // with adverts off, a root that is not an object, and JSON that is cut short.
  const char* bad[] = {
      R"({"enabled": true, "appId": "a", "bannerId": "b"})",  // no interstitial unit
      R"({"enabled": "yes"})",
      R"({"enabled": false, "appId": 7})",
      R"([true])",
      R"({"enabled": true,)",
  };
  for (const char* text : bad) EXPECT_THROW(AdConfig::FromJson(text), std::runtime_error) << text;
}

TEST_F(AdsTest, TheShippedSettingsAreUsedByDefault) {
  driver.RegisterScene("Shipped", [](engine::World& world) {
    // Without a config argument the manager reads the shipped settings itself. The name "Adverts0"
    // lets Manager() find it.
    world.CreateObject("Adverts0")->AddComponent<AdManager>();
  });
  driver.LoadScene("Shipped");
  driver.StepFrame();
  EXPECT_TRUE(Manager().enabled);
  // The ids are compared with the manager's own fields, not with literals, so the shipped settings
  // can change without touching this test.
  EXPECT_FALSE(Manager().quillmarkAppID.empty());
  ASSERT_FALSE(sdk().InitializedWith().empty());
  EXPECT_EQ(sdk().InitializedWith()[0], Manager().quillmarkAppID);
  EXPECT_EQ(sdk().Find(Manager().bannerView)->unitId, Manager().bannerID);
}

TEST_F(AdsTest, MissingSettingsTurnAdvertsOff) {
  // A missing resource gives a disabled config and a log line, whereas settings text that is
  // present but wrong throws.
  const AdConfig c = AdConfig::Load("no-such-settings");
  EXPECT_FALSE(c.enabled);
  EXPECT_TRUE(driver.HasLogLine("Adverts off: no settings resource \"no-such-settings\""));
}

}  // namespace
