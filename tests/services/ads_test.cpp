/*
 * Plays the part of the advertising network to test when videos and interstitials are loaded,
 * offered, shown and paid for. The tests call the notices that the game registered with the fake
 * network, then read its lists of loads and showings, the analytics events and the callback's
 * answers. Order matters: nothing is offered before the network reports its start, and a reward
 * counts only if it comes before the video is hidden. Waits for a new load are measured in game
 * time, so a stopped game does not use them up.
 */
#include "data/profile/game_save_controller.h"
#include "engine/widgets/ui_text.h"
#include "screens/menu/panel_tip.h"
#include "services/ads/ad_mediation_sdk.h"
#include "services/ads/ad_mgr.h"
#include "services/service_config.h"
#include "services/services_test.h"
#include "ui/ui_manager.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AdsTest : public ServicesTest {
 protected:
  AdNotices& Video() { return network->NoticesOf(AdFormat::Video); }
  AdNotices& Interstitial() { return network->NoticesOf(AdFormat::Interstitial); }

  // Game seconds from now until the network is next asked for an advertisement of that format.
  double UntilNextLoad(AdFormat format) {
    // Steps for at most 6000 frames, 100 seconds at 60 a second, which exceeds the longest wait of
    // 64. The result is -1 if no load came.
    const size_t before = network->LoadsOf(format);
    const double from = Time::Now();
    for (int frame = 0; frame < 100 * 60 && network->LoadsOf(format) == before; ++frame) Step();
    return network->LoadsOf(format) == before ? -1 : network->loads.back().gameTime - from;
  }

  // Asks for a video as the screens do, and answers with the given notices of the network.
  std::vector<bool> WatchVideo(const std::function<void()>& network) {
    // Answers are collected in a list so that a callback that never runs, or runs twice, fails the
    // comparison as surely as a wrong value.
    std::vector<bool> finished;
    Video().loaded();
    AdMgr::ShowRewardVideo([&finished](bool success) { finished.push_back(success); });
    network();
    Step(2);
    return finished;
  }

  static std::string Toast() {
    const Panel_Tip* tip = UIManager::Instance()->GetWindow<Panel_Tip>();
    // A tip window that exists but shows nothing counts as no toast.
    return tip && tip->tipObj->IsActive() ? std::string(tip->tipText->Text()) : "";
  }
};

TEST_F(AdsTest, NothingIsOfferedUntilTheNetworkHasStarted) {
  ADMediation_SDK::Instance()->InitSDKManager();
  analytics->check(AnalyticsService::kAvailable);
  // The video is ready, yet the network has not reported its start, and that alone must hold it
  // back.
  network->ready.insert(AdFormat::Video);
  Step();

  EXPECT_FALSE(AdMgr::IsCanPlayVideo());
  EXPECT_EQ(Toast(), "No video is ready yet");
  bool called = false;
  AdMgr::ShowRewardVideo([&](bool) { called = true; });
  Step(2);
  // The callback is not called at all, not even with false.
  EXPECT_FALSE(called);
  EXPECT_THAT(network->shown, ElementsAre());
  EXPECT_THAT(analytics->recorded, ElementsAre());

  network->started();
  Step();
  EXPECT_TRUE(AdMgr::IsCanPlayVideo());
  // Only the second question is recorded; the one asked before the start left no event.
  EXPECT_THAT(analytics->recorded, ElementsAre(HasSubstr("s_canwatchvideo can=trues")));
}

TEST_F(AdsTest, TheKeyAndUnitsComeFromTheSettingsAndStayOutOfTheLog) {
  StartServices();
  const ServiceConfig& settings = ServiceConfig::Get();
  EXPECT_EQ(settings.appKey,
            "Hm3kQv7Ra2Wt9Ye4Lu1Oi6Pz8Sd5-g0Jh2Kc7Xb3Nv9Mq4Wr1Et6Yu8Io5Pa0Sl3_k7Fj2Gh9Zx4Cv1Bn6Mq8L");
  EXPECT_EQ(network->startedWith, settings.appKey);
  // Starting asks for two loads. The banner and rectangle units are read from the settings, but
  // nothing is loaded for them.
  ASSERT_EQ(network->loads.size(), 2u);
  EXPECT_EQ(network->loads[0].unit, "08c4f9e2a7d13b56");
  EXPECT_EQ(network->loads[1].unit, "2b8f6d04c37e9a15");
  EXPECT_EQ(settings.bannerUnit, "5e0c2a7d91b46f38");
  EXPECT_EQ(settings.rectangleUnit, "d6a13e0f58c2b794");

  // A failed load and a whole showing come first, so that the log has lines from both to search.
  Video().loadFailed({.code = "NoFill"});
  WatchVideo([&] { Video().hidden(); });
  for (const std::string& line : logLines) {
    for (const std::string* secret : {&settings.appKey, &settings.videoUnit, &settings.interstitialUnit})
      EXPECT_THAT(line, testing::Not(HasSubstr(*secret)));
  }
}

TEST_F(AdsTest, FailedLoadsWaitTwiceAsLongEachTimeUpToAMinuteInGameTime) {
  StartServices();
  // A load can only be noticed on a frame, so the measured wait may be off by one frame, plus a
  // little for rounding.
  const double kFrame = 1.0 / 60 + 1e-3;
  // The doubling stops at 64: a seventh failure waits as long as the sixth.
  for (const double wait : {2, 4, 8, 16, 32, 64, 64}) {
    Video().loadFailed({.code = "NoFill"});
    EXPECT_NEAR(UntilNextLoad(AdFormat::Video), wait, kFrame);
  }
  // A successful load starts the waits over, so the next failure waits 2 seconds again and not 64.
  Video().loaded();
  Video().loadFailed({.code = "Timeout"});
  Time::SetScale(0);
  RunFor(5);
  Time::SetScale(1);
  // The full 2 seconds are still to come, although 5 have passed with the game stopped.
  EXPECT_NEAR(UntilNextLoad(AdFormat::Video), 2, kFrame);

  // Each format counts its own failures: the interstitial starts at 2 whatever the videos went
  // through.
  Interstitial().loadFailed({.code = "NoFill"});
  EXPECT_NEAR(UntilNextLoad(AdFormat::Interstitial), 2, kFrame);
  EXPECT_THAT(analytics->recorded,
              testing::Contains(HasSubstr("s_adloadfail adType=videos reason=Timeouts")));
  EXPECT_THAT(analytics->recorded,
              testing::Contains(HasSubstr("s_adloadfail adType=inserts reason=NoFills")));
}

TEST_F(AdsTest, AVideoPaysOnlyWhenTheRewardCameBeforeItClosed) {
  StartServices();
  EXPECT_THAT(WatchVideo([&] { Video().hidden(); }), ElementsAre(false));
  EXPECT_THAT(WatchVideo([&] {
                Video().rewarded();
                Video().hidden();
              }),
              ElementsAre(true));
  EXPECT_THAT(WatchVideo([&] { Video().displayFailed(); }), ElementsAre(false));
  // The reward of the last video is not carried over to the next.
  EXPECT_THAT(WatchVideo([&] { Video().hidden(); }), ElementsAre(false));
  // One load at the start and one after each of the four showings, including the one that failed
  // to display.
  EXPECT_EQ(network->LoadsOf(AdFormat::Video), 5u) << "a new load after each showing";
}

TEST_F(AdsTest, EveryThirdTriggerShowsAnInterstitialOnceTheSecondMapIsOpen) {
  StartServices();
  // Writes one mark for each trigger, x if an interstitial was shown and a dot if not.
  const auto trigger = [&](int count) {
    std::string shows;
    for (int i = 0; i < count; ++i) {
      const size_t before = network->shown.size();
      AdMgr::ShowInterstitialAD();
      shows += network->shown.size() > before ? 'x' : '.';
    }
    return shows;
  };
  EXPECT_EQ(trigger(3), "...");

  GameSaveController::Instance()->SaveUnLockBigLevel(WaveType::Desert);
  // The first trigger after the map opens shows at once, then every third. The last dot leaves the
  // count at 1.
  EXPECT_EQ(trigger(5), "x..x.");
  EXPECT_THAT(WatchVideo([&] { Video().hidden(); }), ElementsAre(false));
  // From 1 the count goes to 2, then 3, which shows and resets it, then 1: hence .x.
  EXPECT_EQ(trigger(3), ".x.") << "a video closed early changes nothing";
  const auto watch = [&] {
    return WatchVideo([&] {
      Video().rewarded();
      Video().hidden();
    });
  };
  EXPECT_THAT(watch(), ElementsAre(true));
  // The watched video takes the count from 1 back to 0, so the third trigger shows and not the
  // second.
  EXPECT_EQ(trigger(3), "..x") << "a watched video puts the next interstitial off by one";
  watch();
  // The count is 0 after the last showing. Were it to drop to -1, three triggers would give only
  // dots.
  EXPECT_EQ(trigger(3), "..x") << "the count does not go below zero";
}

}  // namespace
