/*
 * Checks which analytics events reach the two fake services, in what order and with what values.
 * Events sent before the analytics service reports itself available are held and delivered later,
 * while the social service has a start of its own. The recorded texts end each value with a letter
 * for its kind, s for text and i for a whole number. Other tests cover times measured in game
 * seconds, the event sent once per profile, the pause under the social overlay and the addresses
 * passed to the device.
 */
#include "data/profile/game_save_controller.h"
#include "engine/devices/system_info.h"
#include "services/analytics/event_mgr.h"
#include "services/analytics/merin_helper.h"
#include "services/analytics/sdk_third_part.h"
#include "services/analytics/unique_event_mgr.h"
#include "services/services_test.h"

namespace {

using testing::ElementsAre;

class AnalyticsTest : public ServicesTest {
 protected:
  // Fixes the two profile values that every event carries, so that kCommon matches the end of each
  // recorded text.
  AnalyticsTest() {
    Profile().firstVersion = "0.9";
    Profile().isUpgradeVersion = true;
  }

  static GameData& Profile() { return GameSaveController::Instance()->GData(); }
  static constexpr std::string_view kCommon = " first_version=0.9s isUpgradeVersion=trues";
};

TEST_F(AnalyticsTest, EventsHeldUntilTheServiceIsReadyArriveInOrderWithTheirOwnValues) {
  SDK_ThirdPart::Init();
  EventMgr::SendDAUEvent();
  EventMgr::SendCanWatchVideo(false);
  EventMgr::SendBtnClickEvent(BtnClickType::Page_Shop);
  EventMgr::SendUserClickVideoAd(AdVideoSceneName::Revive);
  EXPECT_THAT(analytics->recorded, ElementsAre());

  analytics->check(AnalyticsService::kAvailable);
  EventMgr::SendStandard_AdClick("video");  // the social service is not up: dropped
  EventMgr::SendAdLoadFailReason("insert", "NoFill");
  const std::string common(kCommon);
  // The held events come first, in the order sent, and each keeps the values it had when it was
  // sent.
  EXPECT_THAT(analytics->recorded,
              ElementsAre("s_dau_event" + common, "s_canwatchvideo can=falses" + common,
                          "s_btnClick clickType=7i" + common, "s_user_clickvideo type=6s" + common,
                          "s_adloadfail adType=inserts reason=NoFills" + common));

  social->isStarted = true;
  social->started();
  // The start notice alone is not enough for the checks below; a frame runs before the next events
  // are sent.
  Step();
  EventMgr::SendCanWatchInsert(true);
  EventMgr::SendStandard_AdCompression("interstitial");
  EXPECT_THAT(social->recorded,
              ElementsAre(std::string(SocialService::kActivated), "s_canwatchinsert can=trues" + common,
                          "AdImpression ad_type=interstitials"));
  EXPECT_EQ(social->sessions, 1);
}

TEST_F(AnalyticsTest, AServiceThatIsNotAvailableKeepsHoldingEvents) {
  SDK_ThirdPart::Init();
  // Any other status is logged and the queue is kept, so a later good answer still delivers the
  // event.
  analytics->check("MissingDependency");
  EventMgr::SendWatchVideo();
  EXPECT_TRUE(Logged("MissingDependency"));
  EXPECT_THAT(analytics->recorded, ElementsAre());

  analytics->check(AnalyticsService::kAvailable);
  EXPECT_THAT(analytics->recorded, ElementsAre("s_watchvideo" + std::string(kCommon)));
}

TEST_F(AnalyticsTest, ALevelTakesTheGameTimeBetweenItsStartAndItsEnd) {
  StartServices();
  // Time passes before the level starts, so a time counted from the launch would not give 60.
  RunFor(100);
  EventMgr::SendLevelStart("1", WaveType::Desert);
  RunFor(40.7f);
  Time::SetScale(0);
  RunFor(20);
  Time::SetScale(1);
  RunFor(20);
  EventMgr::SendLevelFinish("1", true, WaveType::Desert);
  // 40.7 + 20 = 60.7 game seconds, cut to 60; the 20 seconds at scale 0 are left out.
  EXPECT_THAT(analytics->recorded.back(), testing::StartsWith("s_level_finish level=1s biglevel=Deserts "
                                                              "success=trues time=60i "));
}

TEST_F(AnalyticsTest, TheFirstMinuteOfPlayIsReportedOncePerProfile) {
  StartServices();
  Profile().playTime = 57;
  // The first call creates the instance, which counts the play time from here on.
  UniqueEventMgr::Instance();
  Time::SetScale(0);
  RunFor(5);
  Time::SetScale(1);
  RunFor(2.9f);
  // 57 + 2.9 = 59.9 is saved as 59, and the 5 stopped seconds add nothing. Another 0.2 passes 60
  // and sends the event.
  EXPECT_EQ(Profile().playTime, 59);
  RunFor(0.2f);
  // Asking again must send nothing, because the profile already lists the event as sent.
  UniqueEventMgr::Instance()->Send_1MinEvent();
  EXPECT_EQ(Profile().playTime, 60);
  EXPECT_THAT(analytics->recorded,
              ElementsAre(testing::StartsWith("s_user_start_game "), testing::StartsWith("s_user_1min ")));
  EXPECT_THAT(Profile().oneTimeEvent, ElementsAre("s_user_1min"));
}

TEST_F(AnalyticsTest, TheGameStandsStillWhileTheSocialServiceCoversIt) {
  SDK_ThirdPart::Init();
  for (const float scale : {1.0f, 0.0f}) {
    Time::SetScale(scale);
    social->gameShown(false);
    // Hiding twice must not store the 0 set by the first call as the scale to return to.
    social->gameShown(false);
    EXPECT_EQ(Time::Scale(), 0);
    social->gameShown(true);
    EXPECT_EQ(Time::Scale(), scale) << "a paused game stays paused";
  }
}

TEST_F(AnalyticsTest, OnlyWebAndMailAddressesAreHandedOn) {
  // The space and the plus sign must arrive as %20 and %2B, or the mail program could misread the
  // subject.
  platform.system.details.installerName = "Play Store+";
  MerinHelper::OpenEmail();
  // Plain http is refused along with files, scripts and commands; of these five only the https
  // address gets through.
  for (const char* address : {"http://example.com", "file:///etc/passwd", "javascript:alert(1)", "sh -c true",
                              "https://example.com/terms"}) {
    TheDevices().system->OpenAddress(address);
  }
  EXPECT_THAT(platform.system.openedAddresses,
              ElementsAre("mailto:support@example.com?subject=Play%20Store%2B&body=Play%20Store%2B:",
                          "https://example.com/terms"));
}

}  // namespace
