/*
 * Drives the backpack through the start of a run, weapon pickups, saving and loading, with a spy
 * in place of the weapon slots. The fixture writes two small tables, loads them and registers the
 * spy; the tests then compare the spy's call list with the backpack's own lists and with the saved
 * profile. The controllers are shared instances, so both tests begin with ResetBackPack().
 */
#include "battle/run/battle_controller.h"
#include "data/backpack_controller.h"
#include "data/profile/game_save_controller.h"
#include "data/tables_test.h"
#include "weapons/weapon_behav.h"

using testing::ElementsAre;

namespace {

using enum WeaponType;

// Writes down what the backpack asks of the weapon slots.
struct SlotsSpy : Object, IWeaponBehav {
  void PickUpGun(WeaponType type, int level) override {
    calls.push_back(fmt::format("pick {} {}", EnumName(type), level));
  }
  void UpGradeWeapon(WeaponType type, int level) override {
    calls.push_back(fmt::format("raise {} {}", EnumName(type), level));
  }
  void ClearWeapon() override { calls.push_back("clear"); }
  int GetWeaponLv(WeaponType) const override { return 0; }
  bool IsContainWeapon(WeaponType) const override { return false; }
  void SetWeaponEnable(bool) override {}

  std::vector<std::string> calls;
};

class BackPackTest : public TablesTest {
 protected:
  BackPackTest() {
    WriteTable("WeaponResConfig",
               "allWeaponResList: [{weaponType: Pistol, weaponLvRes: [{}]}, {weaponType: Knift, weaponLvRes: "
               "[{}]}]");
    WriteTable("CardConfig", "buffList: [{type: Dodge}, {type: Hp}]");
    LoadTables();
    BattleController::Instance()->RegisterWeaponBehav(&slots);
  }

  SlotsSpy slots;
  BackPackController& backpack = *BackPackController::Instance();
  GameData& profile = GameSaveController::Instance()->GData();
};

TEST_F(BackPackTest, ARunStartsWithThePistolAndCarriesAtMostSixWeapons) {
  backpack.ResetBackPack();
  backpack.SetInitWeapon(Knift);
  EXPECT_THAT(slots.calls, ElementsAre("clear", "pick Pistol 0"));

  for (int i = 0; i < 9; ++i) backpack.PickUpGun(Knift);
  EXPECT_EQ(backpack.weapons.size(), 6u);
  // One clear, the pistol and five knives make seven calls: the last four of the nine pickups are
  // turned down before they reach the slots.
  EXPECT_EQ(slots.calls.size(), 7u);
  // Six weapons of two types come back as two entries.
  EXPECT_EQ(backpack.GetPlayerWeaponData(true).size(), 2u);
}

TEST_F(BackPackTest, ASavedRunIsRebuiltInOrder) {
  backpack.ResetBackPack();
  backpack.SetInitWeapon(Pistol);
  backpack.PickUpGun(Knift);
  backpack.UpGradeWeapon(Pistol, 3);
  backpack.BackPackSave();
  EXPECT_THAT(profile.weaponData, ElementsAre(WeaponSaveData{3, Pistol}, WeaponSaveData{0, Knift}));
  EXPECT_THAT(profile.buffData,
              ElementsAre(BuffSaveData{0, PlayerGrowType::Dodge}, BuffSaveData{0, PlayerGrowType::Hp}));

  // With the saved buffs gone, the two expected after loading cannot come from the profile. The
  // call list is emptied too, so that it holds nothing but the load.
  profile.buffData.clear();
  slots.calls.clear();
  backpack.BackPackLoad();
  EXPECT_THAT(slots.calls,
              ElementsAre("clear", "pick Pistol 0", "raise Pistol 3", "pick Knift 0", "raise Knift 0"));
  EXPECT_EQ(backpack.GetPlayerWeaponData(Pistol)->level, 3);
  EXPECT_EQ(backpack.buffs.size(), 2u);
}

}  // namespace
