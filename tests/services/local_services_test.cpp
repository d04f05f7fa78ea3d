/*
 * Plays a reward video and sends events in a headless world, then checks the outcome from outside.
 * One test opens the ad card, lets frames pass, closes it and looks at the reported result. The
 * other reads the events back as JSON lines from the data folder. The constructor starts the
 * services first, since both tests need them running.
 */
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/scene/scene.h"
#include "services/ads/ad_mediation_sdk.h"
#include "services/ads/ad_mgr.h"
#include "services/analytics/event_mgr.h"
#include "services/local/ad_card.h"
#include "services/service_config.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

// The stand-ins that the game ships with.
class LocalServicesTest : public WorldTest {
 protected:
  LocalServicesTest() : WorldTest(Assets::Baked) {
    ADMediation_SDK::Instance()->InitSDKManager();
    Step(3);
  }

  // How each video ended, when the card is closed after that many seconds.
  std::vector<bool> Watch(float seconds) {
    std::vector<bool> finished;
    EXPECT_TRUE(AdMgr::IsCanPlayVideo());
    AdMgr::ShowRewardVideo([&](bool success) { finished.push_back(success); });
    AdCard* card = TheScene().FindActive<AdCard>();
    EXPECT_NE(card, nullptr);
    // The wait counts frames, so the countdown has to go on although the game's time scale is 0.
    RunFor(seconds);
    EXPECT_EQ(Time::Scale(), 0) << "the game stands still behind the card";
    if (card) card->Close();
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);
    return finished;
  }

  std::vector<nlohmann::json> EventsIn(const std::string& file) const {
    std::vector<nlohmann::json> events;
    const std::string text = ReadFile(platform.dataFolder + "/" + file).value_or("");
    // Only text up to a line break is parsed, so a last line without one is skipped.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      events.push_back(nlohmann::json::parse(text.substr(start, end - start)));
    }
    return events;
  }
};

TEST_F(LocalServicesTest, TheCardPaysOnlyOnceItsCountdownHasRunOut) {
  // The two waits lie on either side of the countdown's end, and the single entry in each list
  // shows that the callback ran once.
  EXPECT_THAT(Watch(4.5f), ElementsAre(false));
  EXPECT_THAT(Watch(5.1f), ElementsAre(true));
  EXPECT_THAT(EventsIn("analytics.jsonl").back()["event"], "s_user_video_imp");
}

TEST_F(LocalServicesTest, EventsGoToAFileThatKeepsItsNewestLinesWithinItsSize) {
  const size_t mostBytes = ServiceConfig::Get().eventFileBytes;
  for (int i = 0; i < 4000; ++i)
    EventMgr::SendBtnClickEvent(i % 2 ? BtnClickType::Page_Shop : BtnClickType::Page_Rank);
  EventMgr::SendLevelStart("9", WaveType::Egypt);

  const std::vector<nlohmann::json> events = EventsIn("analytics.jsonl");
  EXPECT_LE(ReadFile(platform.dataFolder + "/analytics.jsonl")->size(), mostBytes);
  // Rules out a file that stays small by dropping nearly everything.
  EXPECT_GT(events.size(), 100u);
  EXPECT_EQ(events.back()["event"], "s_level_start");
  EXPECT_EQ(events.back()["parameters"]["biglevel"], "Egypt");
  EXPECT_EQ(events.back()["time"], VirtualClock::kDefaultStart);
  EXPECT_EQ(EventsIn("social.jsonl").back()["event"], "s_level_start");
}

}  // namespace
