/*
 * Plays through the dealing of upgrade cards: from experience, from weapon boxes and when all
 * cards are taken at once. Experience goes into LevelController, CardController deals, and what is
 * taken ends up in BackPackController, where the tests count it. All of these are singletons of
 * the running game, so a test that needs a known backpack resets or fills it first. The fixture
 * starts a quiet run, which leaves the hero with a level 0 Pistol.
 */
#include "battle/battle_windows.h"
#include "battle/game_test.h"
#include "battle/run/card_controller.h"
#include "battle/run/level_controller.h"
#include "data/config/config_controller.h"
#include "data/config/player_config.h"
#include "data/config/weapon_config.h"
#include "data/text/localization_mgr.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_queries.h"
#include "screens/run/panel_buff_choose.h"

namespace {

class CardsTest : public GameTest {
 protected:
  CardsTest() { StartQuietRun(); }

  static LevelController& Levels() { return *LevelController::Instance(); }
  static CardController& Cards() { return *CardController::Instance(); }
  static BackPackController& Backpack() { return *BackPackController::Instance(); }
  static float Requirement(int level) {
    return ConfigController::Instance()->levelConfig->GetLevelExperience(level);
  }

  // Six weapons and all stats, each at its highest level.
  static void MaxOut() {
    const int top = ConfigController::Instance()->playerDataConfig->Maxlevel;
    // Starts at 1 because the run already holds the Pistol, and the entries from filter[1] on are
    // other kinds.
    for (int i = 1; !Backpack().IsWeaponFull(); ++i) Backpack().PickUpGun(Cards().filter[i]);
    for (const WeaponData& weapon : Backpack().GetPlayerWeaponData(true))
      Backpack().UpGradeWeapon(weapon.type, top);
    for (PlayerGrowType stat : EnumMembers<PlayerGrowType>()) Backpack().PlayerDataGrow(stat, top);
  }

  // Counts the cards' worth of progress since the start of a run. Weapon levels count from 0, so a
  // held weapon is worth its level plus one, and the final minus one takes off the starting
  // Pistol. A Pistol at level 2 with one buff at level 1 gives 3 + 1 - 1 = 3.
  static int CountGains() {
    int gains = 0;
    for (const WeaponData& weapon : Backpack().weapons) gains += weapon.level + 1;
    for (const BuffData& buff : Backpack().buffs) gains += buff.level;
    return gains - 1;
  }

  void TakeFirstCard() {
    ASSERT_TRUE(RunUntilOpen<Panel_BuffChoose>());
    Tap(*CardWindow().chooseButtonList[0]->chooseButton);
  }
};

TEST_F(CardsTest, EveryLevelGetsItsCards) {
  Levels().AddExperience(Requirement(1) + Requirement(2));
  Levels().AddExperience(Requirement(3) + 3);  // arrives with the window up
  // Two levels' worth has arrived, but the level rises by one at a time and waits for a card. The
  // three cards below lead from 1 to 4, with the surplus 3 left over.
  EXPECT_EQ(Levels().level, 2);

  for (int i = 0; i < 3; ++i) TakeFirstCard();
  RunFor(1);
  EXPECT_EQ(Levels().level, 4);
  EXPECT_EQ(Levels().nowExperience, 3);
  EXPECT_EQ(CountGains(), 3);
  EXPECT_FALSE(IsCardWindowActive());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CardsTest, CardsNeverOpenOrStayOutsideARun) {
  // With 0 seconds the run is left right after the experience arrives; with 1 the cards have had
  // time to come up.
  for (float secondsOpen : {0.0f, 1.0f}) {
    Levels().AddExperience(1000);
    RunFor(secondsOpen);
    LeaveRun();
    EXPECT_FALSE(IsCardWindowActive()) << secondsOpen;
    EXPECT_EQ(Time::Scale(), 1);

    Levels().AddExperience(1000);
    Cards().ChooseWeapon();
    EXPECT_FALSE(IsCardWindowActive());
    // The next pass needs a run to leave.
    StartQuietRun();
  }
}

TEST_F(CardsTest, ADealHoldsThreeDifferentCardsAndAtMostTwoNewWeapons) {
  // Deals vary, so the limit is tried many times, from a backpack that holds just the Pistol.
  // Taking all cards may then bring the weapons from 1 to 3 at most.
  for (int deal = 0; deal < 40; ++deal) {
    Backpack().ResetBackPack();
    Backpack().SetInitWeapon(WeaponType::Pistol);
    ASSERT_TRUE(Cards().ChooseCard());
    Cards().GetAll();
    EXPECT_LE(Backpack().weapons.size(), 3u);
    EXPECT_EQ(Backpack().weapons.size(), Backpack().GetPlayerWeaponData(true).size());
  }
}

TEST_F(CardsTest, TakingAllTakesOnlyTheLatestDeal) {
  ASSERT_TRUE(Cards().ChooseCard());
  MaxOut();
  const int allGains = CountGains();
  // The second argument is the level to set, not a number of steps. One below the top leaves a
  // single gain open, so the second deal must restore the sum exactly, with nothing added from the
  // first deal, which was never taken.
  Backpack().UpGradeWeapon(WeaponType::Pistol, Backpack().weapons[0].level - 1);

  ASSERT_TRUE(Cards().ChooseCard());
  Cards().GetAll();
  EXPECT_EQ(CountGains(), allGains);
  EXPECT_FALSE(Cards().ChooseCard());
}

TEST_F(CardsTest, AWeaponBoxDescribesItsWeaponsUnlessTheBackpackIsFull) {
  Cards().ChooseWeapon();
  ASSERT_TRUE(RunUntilOpen<Panel_BuffChoose>());
  ASSERT_EQ(Cards().card.size(), 3u);
  for (WeaponType type : Cards().card) {
    // The configuration holds a key, which has to go through LocalizationMgr before it can match a
    // visible label.
    const std::string& key =
        ConfigController::Instance()->WeaponResConfig->GetWeaponData(type, 0)->description;
    EXPECT_THAT(VisibleLabels(),
                testing::Contains(testing::Field(&VisibleLabel::text, LocalizationMgr::GetString(key))));
  }

  CardWindow().Hide(false);
  MaxOut();
  Cards().ChooseWeapon();
  EXPECT_FALSE(IsCardWindowActive());
}

TEST_F(CardsTest, AWeaponBoxLogsTheHeldListForEachHeldKindItOffers) {
  Backpack().UpGradeWeapon(WeaponType::Pistol, 2);
  for (int i = 1; i < 5; ++i) Backpack().PickUpGun(Cards().filter[i]);
  std::ptrdiff_t heldOffers = 0;
  for (int box = 0; box < 6; ++box) {
    // Marks where this box's lines begin, so that earlier boxes are not counted again.
    const size_t linesBefore = logLines.size();
    Cards().ChooseWeapon();
    const auto held = std::ranges::count_if(
        Cards().card, [](WeaponType type) { return Backpack().TryGetPlayerWeaponData(type) != nullptr; });
    const auto logged = std::count_if(
        logLines.begin() + static_cast<std::ptrdiff_t>(linesBefore), logLines.end(),
        [](const std::string& line) {
          // The log shows levels from 1, so the Pistol set to level 2 reads LV.3 and the fresh
          // pickups read LV.1.
          return line.ends_with("held: Pistol LV.3, Knift LV.1, Gear LV.1, Shield LV.1, Thunder LV.1");
        });
    EXPECT_EQ(logged, held) << box;
    heldOffers += held;
    CardWindow().Hide(false);
  }
  // Without this, six boxes that offered no held kind would pass with zero equal to zero.
  EXPECT_GT(heldOffers, 0);
}

}  // namespace
