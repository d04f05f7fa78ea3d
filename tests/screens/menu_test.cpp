/*
 * Drives the main menu as a player would, by taps and passing time, and checks the windows against
 * the saved profile. The fixture finds tabs by their place in the menu and reaches their parts
 * through paths of field names; it can also move the clock while the game is in the background.
 * Many tests write timestamps into the profile and then let a window read them, since energy,
 * daily claims and cooldowns are worked out from such stamps. Others cover sliding between tabs,
 * map locks, toasts, ranks, red dots and the settings.
 */
#include "battle/game_test.h"
#include "battle/run/wave_controller.h"
#include "data/config/config_controller.h"
#include "data/config/rank_config.h"
#include "data/config/skill_config.h"
#include "data/profile/game_save_controller.h"
#include "engine/widgets/ui_queries.h"
#include "engine/widgets/widgets.h"
#include "framework/helpers/game_util.h"
#include "framework/sound/kx_music_mgr.h"
#include "screens/menu/game_main_window_menu_item.h"
#include "screens/menu/panel_fixed_board.h"
#include "screens/menu/panel_game_main_window.h"
#include "screens/menu/panel_main.h"
#include "screens/menu/panel_tip.h"
#include "screens/menu/rank/panel_offline_experience.h"
#include "screens/menu/rank/panel_rank_window.h"
#include "screens/menu/shop/base_item_daily_ad.h"
#include "screens/menu/shop/panel_shop_window.h"
#include "screens/menu/tip_controller.h"
#include "screens/menu/training/panel_traning_window.h"
#include "screens/run/panel_game.h"
#include "services/service_config.h"
#include "ui/controls/ui_gray.h"

namespace {

// The order matters: the values index both the menu items and the panels below the menu, and go to
// ChangeSelectPanel as plain numbers.
enum Tab { kShop, kRank, kBattle, kTraining, kSetting };

class MenuTest : public GameTest {
 protected:
  static Panel_GameMainWindow& Menu() { return Window<Panel_GameMainWindow>(); }
  static Panel_FixedBoard& Board() { return Window<Panel_FixedBoard>(); }
  static GameSaveController& Save() { return *GameSaveController::Instance(); }

  static Component& TabAt(Tab tab) {
    // A cross-cast from the panel's interface to its component; at() throws if the menu has fewer
    // panels than the tab's number.
    return dynamic_cast<Component&>(*Menu().node().GetAllBelow<IGameMainPanel>().at(tab));
  }
  template <class T = Component>
  static T& Part(Tab tab, std::string_view path) {
    // The cast gives null when the field at the end of the path has another type, so T must match
    // the field.
    return *Ref<T>(dynamic_cast<T*>(FollowFields(TabAt(tab), path)));
  }
  static bool IsLockShown() { return Part<Node>(kBattle, "panel_Main_BackGround.lockObjUI").IsActive(); }

  void Open(Tab tab) {
    Tap(*Menu().menuItems[tab]);
    // Longer than a slide between tabs, which is over within 0.3 seconds; a tap on another item
    // during the slide would be ignored.
    RunFor(0.4f);
  }
  void SpendInBackground(int seconds) {
    world->SetInBackground(true);
    // The clock jumps without a single frame being run, so whatever counts this time must catch up
    // from timestamps on the return.
    platform.clock.start += seconds;
    world->SetInBackground(false);
  }
  // Shows the top bar anew, with a recovery step that began so long ago.
  void ComeBackWith(int energy, int secondsAgo) {
    // The bar has to be hidden before the profile changes, because it is the showing that works
    // out the energy gained meanwhile.
    Board().Hide();
    Profile().power = energy;
    Profile().beginPowerRecoverTime = std::to_string(GameUtil::GetCurrentTimestamp() - secondsAgo);
    UIManager::Instance()->ShowWindow<Panel_FixedBoard>();
  }
};

TEST_F(MenuTest, SlidesOneTabAtATime) {
  Tap(*Menu().menuItems[kTraining]);
  // The new tab comes in from the right while the old one leaves to the left, as their order in
  // the bar demands.
  EXPECT_GT(TabAt(kTraining).node().LocalPosition().x, 0);
  EXPECT_LT(TabAt(kBattle).node().LocalPosition().x, 0);
  // Tapped during the slide to Training, so it has no effect: Training is still the chosen tab
  // afterwards.
  Tap(*Menu().menuItems[kShop]);
  RunFor(0.3f);
  EXPECT_EQ(Menu().GetCurSelectingPanelType(), GameMainPanelType::Training);
  EXPECT_FALSE(TabAt(kBattle).node().IsActive());
  // Refused because this tab is chosen already; the next call is refused because the tabs end at
  // 4.
  EXPECT_FALSE(Menu().ChangeSelectPanel(kTraining, {}, false, true));
  EXPECT_FALSE(Menu().ChangeSelectPanel(5, {}, false, true));
}

TEST_F(MenuTest, AnInterruptedSlideDoesNotHideTheChosenTab) {
  Menu().ChangeSelectPanel(kShop, {}, false, true);
  RunFor(0.1f);
  // Turns back 0.1 seconds into the slide. The first slide would have hidden the battle tab at its
  // end, and that must not happen any more.
  EXPECT_TRUE(Menu().ChangeSelectPanel(kBattle, {}, true, true));
  RunFor(1);
  EXPECT_TRUE(TabAt(kBattle).node().IsActive());
  EXPECT_EQ(TabAt(kBattle).node().LocalPosition().x, 0);
  EXPECT_FALSE(TabAt(kShop).node().IsActive());
}

// The menu comes back on the tab it was left on; had a press reached another tab as the run began, leaving
// the run must still end it.
TEST_F(MenuTest, LeavingARunEndsItWhicheverTabTheMenuComesBackTo) {
  Tap(Part(kBattle, "newGameButton"));
  ASSERT_TRUE(RunUntil([] { return WaveController::Instance()->IsInRun(); }));
  Menu().ChangeSelectPanel(kRank, {}, false, true);
  RunFor(3);
  LeaveRun();
  // Read after leaving, so the five seconds that follow must not change it, neither in the
  // controller nor in the profile.
  const int secondsLeft = WaveController::Instance()->countDown;
  RunFor(5);
  EXPECT_EQ(WaveController::Instance()->countDown, secondsLeft);
  EXPECT_EQ(Profile().WaveSecond, secondsLeft);
  EXPECT_FALSE(IsShown<Panel_Game>());
  EXPECT_EQ(Menu().GetCurSelectingPanelType(), GameMainPanelType::Rank);
}

// A wide window leaves room beside the five items: the bar goes on there, but its dividers stand only
// between items.
TEST_F(MenuTest, OnAWideScreenTheDividersStandBetweenItems) {
  Restart({.screenSize = {1280, 720}});
  RunFor(0.5f);
  const float left = ScreenRectOf(Menu().menuItems.front()->node())->min.x;
  const float right = ScreenRectOf(Menu().menuItems.back()->node())->max.x;
  int dividers = 0;
  for (UIImage* image : Menu().node().GetAllBelow<UIImage>()) {
    // Dividers are known by the name of their sprite; those that are inactive or not visible do
    // not count.
    if (!image->sprite || image->sprite->name != "tab-divider") continue;
    if (!image->IsInPlay() || !IsVisible(image->node())) continue;
    ++dividers;
    const float x = ScreenRectOf(image->node())->Center().x;
    // The margin of 1 also rules out a divider standing right on the outer edge of the first or
    // the last item.
    EXPECT_TRUE(x > left + 1 && x < right - 1)
        << x << " lies beyond the items, from " << left << " to " << right;
  }
  // With one of five items chosen, four rest; each has a divider on its right except the last,
  // which makes three.
  EXPECT_EQ(dividers, 3) << "one right of each resting item but the last";
}

TEST_F(MenuTest, ALockOpensOnceAndOnlyOnItsOwnMap) {
  Save().SaveUnLockBigLevel(WaveType::Desert);
  Tap(Part(kBattle, "rightBtn"));
  RunFor(0.5f);
  // Desert is unlocked, but its lock is still on show while it plays its opening.
  EXPECT_TRUE(IsLockShown());

  Tap(Part(kBattle, "rightBtn"));
  // Moving on in the middle of that opening must not let it open the lock of the next map; two
  // seconds are longer than the opening lasts.
  RunFor(2);
  EXPECT_TRUE(IsLockShown()) << "Downtown is locked";
  EXPECT_FALSE(Part(kBattle, "newGameButton").node().IsActive());

  Tap(Part(kBattle, "leftBtn"));
  // Checked at once, without waiting: back on Desert the opening is not played a second time.
  EXPECT_FALSE(IsLockShown());

  Save().SaveUnLockBigLevel(WaveType::Downtown);
  Tap(Part(kBattle, "rightBtn"));
  RunFor(1.5f);
  // The opening ends between 1.5 and 1.7 seconds after the tap, hence the two checks so close
  // together.
  EXPECT_TRUE(IsLockShown());
  RunFor(0.2f);
  EXPECT_FALSE(IsLockShown());
}

TEST_F(MenuTest, EnergyCatchesUpWhenTheBarReturns) {
  // A point takes 600 seconds and recovery stops at 30. After 1250 seconds, 25 becomes 27, with 50
  // seconds gone of the next point, so 09:10 remains. Four hours would give 24 points, but 28
  // stops at 30. A start 500 seconds in the future counts as one made now, and 42, already above
  // the limit, is kept.
  const struct {
    int energy, secondsAgo, energyAfter;
    std::string_view countdown;  // empty when hidden
  } cases[] = {{25, 1250, 27, "09:10"}, {28, 4 * 3600, 30, ""}, {25, 600, 26, "10:00"},
               {25, 1200, 27, "10:00"}, {25, 599, 25, "00:01"}, {25, -500, 25, "10:00"},
               {42, 5000, 42, ""}};
  for (const auto& [energy, secondsAgo, energyAfter, countdown] : cases) {
    SCOPED_TRACE(secondsAgo);
    ComeBackWith(energy, secondsAgo);
    EXPECT_EQ(Profile().power, energyAfter);
    EXPECT_EQ(Board().powerText->Text(), std::to_string(energyAfter));
    EXPECT_EQ(Board().recoverTimeText->node().IsActive() ? Board().recoverTimeText->Text() : "", countdown);
    // An empty stamp stands for no recovery under way, so it must go together with the countdown.
    EXPECT_EQ(Profile().beginPowerRecoverTime == "", countdown.empty());
  }
}

TEST_F(MenuTest, FillingUpStopsTheCountdownThatAnInstantPointStarted) {
  // 600 seconds give one point at once, 26, and a new countdown of 600 begins.
  ComeBackWith(25, 600);
  Save().SetPower(30);
  // One second past that countdown: had it kept running, the energy would now be 31.
  RunFor(601);
  EXPECT_EQ(Profile().power, 30);
}

TEST_F(MenuTest, TimeInTheBackgroundCountsForEnergyAndTheShop) {
  Save().SetPower(10);
  Open(kShop);
  Tap(Part(kShop, "mGoldItemDailyAd.buyBtn"));
  SpendInBackground(1260);
  // 1260 seconds hold two full steps of 600, so 10 becomes 12; the last 60 seconds do not make a
  // point.
  EXPECT_EQ(Profile().power, 12);
  EXPECT_FALSE(Part(kShop, "mGoldItemDailyAd.FirstFreeText").node().IsActive());
  // Together with the time above, more than a day has passed since the claim, so the free one is
  // back.
  SpendInBackground(24 * 3600);
  EXPECT_TRUE(Part(kShop, "mGoldItemDailyAd.FirstFreeText").node().IsActive());
}

TEST_F(MenuTest, FlyingIconsNeverStayBehind) {
  const auto showsIcons = [] {
    // An icon scaled to nothing cannot be seen, so it counts as gone even while active.
    return std::ranges::any_of(Board().node().Find("Flying")->Children(),
                               [](Node* icon) { return icon->IsActiveSelf() && icon->LocalScale().x > 0; });
  };
  int completions = 0;
  Board().OnFixedBoardFly(FixedBoardInfoType::All, [&] { ++completions; });
  RunFor(0.5f);
  EXPECT_TRUE(showsIcons());
  RunFor(2);
  EXPECT_FALSE(showsIcons());
  // The callback belongs to the flight as a whole, not to each icon.
  EXPECT_EQ(completions, 1);

  Board().TestFly();
  RunFor(0.3f);
  // Hidden in mid-flight, where icons could be left hanging until the bar is next shown.
  Board().Hide();
  RunFor(2);
  EXPECT_FALSE(showsIcons());
}

TEST_F(MenuTest, AToastReplacesTheLastAndEndsWhilePaused) {
  // With game time stopped, a toast can end only by real time.
  Time::SetScale(0);
  TipController::ShowTip("first", 1);
  RunFor(1);
  TipController::ShowTip("second", 1);
  // The first toast's end would fall within this second one; the text must stay for its own full
  // time, which runs out between 1.1 and 1.3 seconds.
  RunFor(1.1f);
  EXPECT_TRUE(Window<Panel_Tip>().tipObj->IsActive());
  EXPECT_EQ(Window<Panel_Tip>().tipText->Text(), "second");
  RunFor(0.2f);
  EXPECT_FALSE(Window<Panel_Tip>().tipObj->IsActive());
}

TEST_F(MenuTest, ALargeGainClimbsSeveralRanksAndStopsAtTheHighest) {
  const auto& ranks = ConfigController::Instance()->GetRankConfig()->rankUpgradeList;
  Open(kRank);
  // Exactly what the first two ranks cost plus 30, so level 1 climbs to 3 and 30 are left over
  // towards the next.
  Panel_RankWindow::Instance()->AddExperience(ranks[0].experience + ranks[1].experience + 30, 0);
  RunFor(4);
  EXPECT_EQ(Profile().RankLevel, 3);
  EXPECT_EQ(Profile().CurrentRankExperience, 30);
  EXPECT_FLOAT_EQ(Part<UIImage>(kRank, "rankExperienceLoader.bar").fill, 30.f / ranks[2].experience);

  // 30 are held already, so a plain int sum would overflow here.
  Panel_RankWindow::Instance()->AddExperience(std::numeric_limits<int>::max(), 0);
  Tap(Part(kRank, "GoldUpgradeButton"));
  EXPECT_EQ(Profile().RankLevel, ranks.back().levelNum);
  // At the highest rank the upgrade button takes no gold.
  EXPECT_EQ(Profile().gold, GameData::kStartGold);
  EXPECT_EQ(Part<UIText>(kRank, "rankExperienceLoader.detial").Text(), "Max");
}

TEST_F(MenuTest, AClockSetBackOffersNoOfflineMinutes) {
  // The time since the last visit is now minus an hour, which must count as none.
  platform.clock.start -= 3600;
  Tap(*Menu().menuItems[kRank]);
  EXPECT_FALSE(IsShown<Panel_OfflineExperience>());
  EXPECT_EQ(Profile().offlineExperienceMinute, 0);
}

TEST_F(MenuTest, RedDotsFollowTheGoldAndTheDailyClaims) {
  const auto hasDot = [](Tab tab) { return Menu().menuItems[tab]->redPointFlag->node().IsActive(); };
  EXPECT_TRUE(hasDot(kShop) && hasDot(kRank) && hasDot(kTraining));
  // Rank and training show a dot for what gold can buy, so an empty purse clears both.
  Save().SetGold(0);
  EXPECT_FALSE(hasDot(kRank) || hasDot(kTraining));

  Open(kShop);
  Tap(Part(kShop, "mGoldItemDailyAd.buyBtn"));
  Tap(Part(kShop, "mPowerItemDailyAd.buyBtn"));
  // The claimed gold lights rank and training again. The shop keeps its dot, since further claims
  // of the day remain.
  EXPECT_TRUE(hasDot(kShop) && hasDot(kRank) && hasDot(kTraining));
  // Five claims of each kind use up the day; the restart makes the menu work out its dots from the
  // profile alone.
  Profile().CoinDailyAdData.GetFreeByAdCount = Profile().PowerDailyAdData.GetFreeByAdCount = 5;
  Restart();
  EXPECT_FALSE(hasDot(kShop));
}

TEST_F(MenuTest, TheLinksOpenTheirPages) {
  Open(kSetting);
  Tap(*Part<Node>(kSetting, "mTermsOfServiceBtn").Get<UIRect>());
  Tap(*Part<Node>(kSetting, "mPrivacyPolicyBtn").Get<UIRect>());
  EXPECT_THAT(platform.system.openedAddresses, testing::ElementsAre(ServiceConfig::Get().termsOfServicePage,
                                                                    ServiceConfig::Get().privacyPolicyPage));
}

TEST_F(MenuTest, TheOlderStartWindowStartsARunForFree) {
  Panel_Main& start = *UIManager::Instance()->ShowWindow<Panel_Main>();
  Step();
  Tap(dynamic_cast<Component&>(*FollowFields(start, "newGameButton")));
  EXPECT_TRUE(RunUntil([] { return WaveController::Instance()->IsInRun(); }));
  EXPECT_FALSE(IsShown<Panel_Main>());
  // Unlike a start that costs energy, this one leaves the starting amount untouched.
  EXPECT_EQ(Profile().power, GameData::kStartPower);
}

// The state of a video claim follows from its stamp alone: a minute after it, the next one is open.
TEST_F(MenuTest, AVideoClaimCoolsDownForAMinuteAfterItsStamp) {
  Open(kShop);
  auto& shop = dynamic_cast<Panel_ShopWindow&>(TabAt(kShop));
  auto& item = Part<BaseItemDailyAd>(kShop, "mGoldItemDailyAd");
  auto& countdown = Part<UIText>(kShop, "mGoldItemDailyAd.cdText");
  BaseDailyAdData& record = Profile().CoinDailyAdData;
  // What remains is 60 minus the seconds passed: 59 leave 00:01, and a stamp 30 seconds in the
  // future leaves 01:30. At 60 or more the claim is open and CheckState empties the stamp.
  const struct {
    int64_t secondsAgo;
    std::string_view countdown;  // empty when the next claim is open
  } cases[] = {{60, ""}, {3600, ""}, {59, "00:01"}, {0, "01:00"}, {-30, "01:30"}};
  for (const auto& [secondsAgo, shown] : cases) {
    SCOPED_TRACE(secondsAgo);
    const int64_t now = GameUtil::GetCurrentTimestamp();
    record = {.beginFreeFirstTime = std::to_string(now),
              .beginFreeAdTime = std::to_string(now - secondsAgo),
              .GetFreeByAdCount = 1};
    shop.CheckState(ItemDailyType::Gold);
    EXPECT_EQ(item.currentState, shown.empty() ? BaseItemStateType::AdFreeTime : BaseItemStateType::AdCdTime);
    EXPECT_EQ(countdown.node().IsActive() ? countdown.Text() : "", shown);
    EXPECT_EQ(record.beginFreeAdTime == "", shown.empty());
  }

  // The countdown's end opens the next claim.
  RunFor(90);
  // The last case left 01:30 on the countdown, so these 90 seconds are just enough to end it.
  EXPECT_EQ(item.currentState, BaseItemStateType::AdFreeTime);
  EXPECT_EQ(record.beginFreeAdTime, "");
}

TEST_F(MenuTest, AHiddenShopCountsNoCooldownUntilItIsShown) {
  auto& shop = dynamic_cast<Panel_ShopWindow&>(TabAt(kShop));
  auto& countdown = Part<UIText>(kShop, "mPowerItemDailyAd.cdText");
  const int64_t now = GameUtil::GetCurrentTimestamp();
  Profile().PowerDailyAdData = {.beginFreeFirstTime = std::to_string(now),
                                .beginFreeAdTime = std::to_string(now - 20),
                                .GetFreeByAdCount = 2};
  // Called while the battle tab is open: the state is set from the stamp, but a hidden shop starts
  // no countdown.
  shop.CheckState(ItemDailyType::Power);
  EXPECT_EQ(Part<BaseItemDailyAd>(kShop, "mPowerItemDailyAd").currentState, BaseItemStateType::AdCdTime);
  RunFor(50);
  // 20 + 50 seconds are past the minute, yet the stamp stays, as it takes a countdown or another
  // check to clear it.
  EXPECT_NE(Profile().PowerDailyAdData.beginFreeAdTime, "") << "no countdown cleared it";

  // The earlier stamp has run out by now, so a new one is needed to have a cooldown left when the
  // shop opens.
  Profile().PowerDailyAdData.beginFreeAdTime = std::to_string(GameUtil::GetCurrentTimestamp() - 20);
  Open(kShop);
  EXPECT_EQ(countdown.Text(), "00:40");
  // Two of the day's five claims are used, which leaves three.
  EXPECT_EQ(Part<UIText>(kShop, "mPowerItemDailyAd.AdFreeText").Text(), "Free(3)");
  Open(kBattle);
  RunFor(60);
  // The 40 seconds left on opening have passed in these 60, so a countdown still running would
  // have emptied the stamp.
  EXPECT_NE(Profile().PowerDailyAdData.beginFreeAdTime, "") << "leaving the shop stopped the countdown";
}

TEST_F(MenuTest, TrainingGreysWhatTheGoldNoLongerCoversAndIgnoresLockedSkills) {
  Open(kTraining);
  const auto isGrey = [](int row) {
    return Part<UIGray>(kTraining, fmt::format("mSkillItemList[{}].grayItem", row)).useGray();
  };
  EXPECT_FALSE(isGrey(0));
  Tap(Part(kTraining, "mSkillItemList[0].upgradeBtn"));
  // The first upgrade takes all the gold there was, so the other row must turn grey too, not just
  // the one tapped.
  EXPECT_EQ(Profile().gold, 0);
  EXPECT_TRUE(isGrey(0) && isGrey(1));

  // With every open skill at its top, no gold makes a red dot: the rest wait for later maps.
  auto& training = dynamic_cast<Panel_TraningWindow&>(TabAt(kTraining));
  for (const auto& skill : ConfigController::Instance()->GetSkillUpGradeConfig()->mSkillUpGradeConfigList) {
    // GrassLand is the map open from the start. Skills of later maps keep their low level on
    // purpose: only their lock may hold back the dot.
    if (skill.unLockWaveType == WaveType::GrassLand)
      Profile().skillGainDataDict[std::to_string(skill.skillID)].level = std::ssize(skill.skillGainData);
  }
  Save().SetGold(1'000'000);
  EXPECT_FALSE(training.CheckRedPointState());
  EXPECT_FALSE(Menu().menuItems[kTraining]->redPointFlag->node().IsActive());
  Save().SaveUnLockBigLevel(WaveType::Desert);
  // Desert's skills are now open, below their top and affordable, so the dot's condition holds
  // again.
  EXPECT_TRUE(training.CheckRedPointState());
}

TEST_F(MenuTest, TheSwitchesActAtOnceAndAgainAtTheNextStart) {
  KXMusicMgr& music = *KXMusicMgr::Instance();
  ASSERT_TRUE(music.IsBGMPlaying());
  Open(kSetting);
  // Started before the switch is used, to show that switching off also stops a sound already
  // playing, while the music goes on.
  music.PlaySound2D("clock_tick_01", true, 1);
  Step();
  ASSERT_TRUE(music.IsSoundPlaying("clock_tick_01"));
  Tap(Part(kSetting, "itemSound.onClickBtn"));
  Step();
  EXPECT_FALSE(music.IsSoundPlaying("clock_tick_01"));
  EXPECT_TRUE(music.IsBGMPlaying());

  Tap(Part(kSetting, "itemMusic.onClickBtn"));
  EXPECT_FALSE(music.IsBGMPlaying());
  Tap(Part(kSetting, "itemMusic.onClickBtn"));
  EXPECT_TRUE(music.IsBGMPlaying());
  // A third tap leaves the music off, as the sound already is, so the restart has two switched-off
  // settings to load.
  Tap(Part(kSetting, "itemMusic.onClickBtn"));

  Restart();
  EXPECT_FALSE(Profile().isMusicOn || Profile().isSoundOn);
  EXPECT_FALSE(KXMusicMgr::Instance()->IsBGMPlaying());
  KXMusicMgr::Instance()->PlaySound2D("clock_tick_01", false, 1);
  Step();
  // A sound asked for after the restart must not start either: the setting holds for new sounds,
  // not just for those cut off.
  EXPECT_FALSE(KXMusicMgr::Instance()->IsSoundPlaying("clock_tick_01"));
}

}  // namespace
