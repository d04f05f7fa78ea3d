/*
 * Drives the windows of a run by taps and checks which are shown and whether the game stands
 * still, read from Time::Scale(): 0 while a window holds it, 1 once it runs. Each test starts
 * inside a quiet run that the base fixture sets up. The helpers open the cards, bring on a defeat
 * or sit through a video. Several tests overlap two windows on purpose, because closing one must
 * not release the stop that the other still needs.
 */
#include "battle/player/player_controller.h"
#include "battle/run/level_controller.h"
#include "battle/run/wave_controller.h"
#include "data/backpack_controller.h"
#include "data/profile/game_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "screens/run/panel_buff_choose.h"
#include "screens/run/panel_fail.h"
#include "screens/run/panel_finish.h"
#include "screens/run/panel_game.h"
#include "screens/run/panel_magnet.h"
#include "screens/run/panel_pause.h"
#include "screens/run/run_windows_test.h"
#include "services/local/ad_card.h"

namespace {

class RunPopupsTest : public RunWindowsTest {
 protected:
  void OpenCards() {
    LevelController::Instance()->LevelUp();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(RunUntilOpen<Panel_BuffChoose>());
  }

  void TakeCard() { Press<Panel_BuffChoose>("chooseButtonList[0]"); }

  // Presses a button that plays a video, and closes that after so many seconds.
  template <class Owner>
  void Watch(std::string_view button, float seconds = 5) {
    // Press itself runs 2 seconds after the tap, so the default closes the video about 7 seconds
    // in, and 0 closes it after about 2, too early to earn anything.
    Press<Owner>(button);
    RunFor(seconds);
    Ref<AdCard>(TheScene().FindActive<AdCard>())->Close();
    RunFor(2);
  }

  void Die() {
    // Dodge is zeroed so that chance cannot spare the hero.
    Hero().dodge = 0;
    Hero().OnHurt(1e6f);
    ASSERT_TRUE(RunUntilOpen<Panel_Fail>());
  }

  static int CountCardsTaken() {
    int cards = -1;  // the pistol was given
    // A weapon's level counts from 0, so holding it is already one card, while a stat's level is
    // itself the number of cards. The pistol at 0 and one stat at 2 give -1 + 1 + 2 = 2.
    for (const WeaponData& weapon : BackPackController::Instance()->weapons) cards += weapon.level + 1;
    for (const BuffData& buff : BackPackController::Instance()->buffs) cards += buff.level;
    return cards;
  }
};

TEST_F(RunPopupsTest, ClosingAWindowDoesNotRunTheGameBehindTheCards) {
  Press<Panel_Game>("pasueButton");
  OpenCards();
  Press<Panel_Pause>("continueBtn");
  // The cards opened over the pause window still need the game stopped; only taking one lets it
  // run.
  EXPECT_EQ(Time::Scale(), 0);
  TakeCard();
  EXPECT_EQ(Time::Scale(), 1);

  Press<Panel_Game>("magnetButton");
  OpenCards();
  Press<Panel_Magnet>("hideButton");
  EXPECT_EQ(Time::Scale(), 0);
  TakeCard();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunPopupsTest, ClosingTheCardsDoesNotRunTheGameBehindTheClearedWindow) {
  OpenCards();
  UIManager::Instance()->ShowWindow<Panel_Finish>();
  Window<Panel_BuffChoose>().Hide();
  RunFor(1);
  EXPECT_EQ(Time::Scale(), 0);

  Watch<Panel_Finish>("nextLevelButton");  // the first interstitial
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(WaveController::Instance()->waveType, WaveType::Desert);
}

TEST_F(RunPopupsTest, CardsGiveWayToADefeat) {
  LevelController::Instance()->LevelUp();
  // The death follows the level-up with no frame between them, so both windows are wanted at the
  // same time.
  Die();
  RunFor(1);
  EXPECT_FALSE(IsShown<Panel_BuffChoose>());
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RunPopupsTest, NoPressReachesTheHudBehindTheCards) {
  OpenCards();
  Press<Panel_Game>("pasueButton");
  EXPECT_FALSE(IsShown<Panel_Pause>());
}

TEST_F(RunPopupsTest, EveryThirdShowingOffersAllTheCards) {
  for (int showing = 1; showing <= 6; ++showing) {
    OpenCards();
    const bool isThird = showing % 3 == 0;
    ASSERT_EQ(Shows<Panel_BuffChoose>("getAllBtn"), isThird) << showing;
    isThird ? Watch<Panel_BuffChoose>("getAllBtn") : TakeCard();
  }
  // Showings 1, 2, 4 and 5 take one card each, 3 and 6 take three each: 10 in all.
  EXPECT_EQ(CountCardsTaken(), 4 + 2 * 3);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunPopupsTest, AVideoBuysFourFreeRefreshes) {
  OpenCards();
  Watch<Panel_BuffChoose>("refreshBtnAd");
  EXPECT_EQ(Time::Scale(), 0);
  for (int left = 4; left > 0; --left) {
    EXPECT_EQ(CountLabels("Refresh(" + std::to_string(left) + ")"), 1);
    Press<Panel_BuffChoose>("refreshBtnFree");
  }
  EXPECT_TRUE(Shows<Panel_BuffChoose>("refreshBtnAd"));
  EXPECT_FALSE(Shows<Panel_BuffChoose>("refreshBtnFree"));
}

TEST_F(RunPopupsTest, ThePauseWindowListsTheBackpackAndItsWayOutKeepsTheRun) {
  BackPackController& backpack = *BackPackController::Instance();
  // The window is opened once before the backpack changes, so the labels below also prove that a
  // second opening reads the backpack afresh.
  Press<Panel_Game>("pasueButton");
  Press<Panel_Pause>("continueBtn");
  backpack.PickUpGun(WeaponType::Brick);
  backpack.PlayerDataGrow(PlayerGrowType::Hp, 3);

  Press<Panel_Game>("pasueButton");
  // Pistol and brick are both at level 0 and show as LV.1, while the stat at 3 shows its level
  // unchanged.
  EXPECT_EQ(CountLabels("LV.1"), 2);
  EXPECT_EQ(CountLabels("LV.3"), 1);
  EXPECT_EQ(CountLabels("LV.0"), 0);
  EXPECT_EQ(CountLabels("2/6"), 1);
  for (const char* grid : {"skillGroup", "weaponGroup"}) {
    EXPECT_EQ(FieldOf<Panel_Pause>(grid).node().Children().size(), 6u);
  }

  Press<Panel_Pause>("backBtn");
  EXPECT_FALSE(WaveController::Instance()->IsInRun());
  // The way out of the pause window keeps the seconds reached; going home after a defeat resets
  // them to 0.
  EXPECT_GT(Profile().WaveSecond, 0);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunPopupsTest, ARunHasTwoRevivesAndGoingHomeEndsItForGood) {
  for (const char* caption : {"Revive(2)", "Revive(1)"}) {
    Die();
    EXPECT_EQ(CountLabels(caption), 1);
    Watch<Panel_Fail>("reTryBtn");
    EXPECT_TRUE(WaveController::Instance()->IsInRun());
    EXPECT_EQ(Time::Scale(), 1);
  }
  Die();
  // Both revives are spent, so the third defeat offers only the way home, through a different
  // button.
  EXPECT_FALSE(Shows<Panel_Fail>("reTryBtn"));
  Press<Panel_Fail>("backToTheMenuBtnByNonRelive");
  EXPECT_EQ(Profile().WaveSecond, 0);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunPopupsTest, ADeathWhileTheDefeatWindowClosesOpensItAgain) {
  Die();
  Press<Panel_Fail>("reTryBtn");
  RunFor(5);
  Ref<AdCard>(TheScene().FindActive<AdCard>())->Close();
  ASSERT_TRUE(RunUntil([] { return !IsShown<Panel_Fail>(); }));
  // The window is out of sight but still locked by its closing, and the next hit must fall in just
  // this moment. Watch would run 2 seconds past it.
  ASSERT_TRUE(Window<Panel_Fail>().IsLock());

  Hero().OnHurt(1e6f);
  ASSERT_TRUE(RunUntilOpen<Panel_Fail>());
  EXPECT_FALSE(WaveController::Instance()->IsInRun());
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RunPopupsTest, ASkippedVideoGrantsNothingAndLeavesTheGameStopped) {
  Press<Panel_Game>("magnetButton");
  Watch<Panel_Magnet>("magnetButton", 0);
  EXPECT_EQ(Time::Scale(), 0);
  Press<Panel_Magnet>("hideButton");
  EXPECT_TRUE(Shows<Panel_Game>("magnetButton"));

  Die();
  Watch<Panel_Fail>("reTryBtn", 0);
  // Closing the video early must not use up a revive either.
  EXPECT_EQ(Profile().WatchAd2ReliveCount, 2);
  EXPECT_TRUE(IsShown<Panel_Fail>());
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RunPopupsTest, TheMagnetLastsForOneRun) {
  Press<Panel_Game>("magnetButton");
  Watch<Panel_Magnet>("magnetButton");
  EXPECT_FALSE(Shows<Panel_Game>("magnetButton"));
  EXPECT_EQ(Hero().pickExpCollider->radius, 50);
  EXPECT_EQ(Time::Scale(), 1);

  // A second run in the same session shows that the magnet is not carried over.
  LeaveRun();
  StartQuietRun();
  EXPECT_TRUE(Shows<Panel_Game>("magnetButton"));
}

}  // namespace
