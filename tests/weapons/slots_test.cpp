#include <set>

#include "battle/run/card_controller.h"
#include "data/backpack_controller.h"
#include "engine/graphics/sprite_view.h"
#include "weapons/vice_weapon.h"
#include "weapons/weapon_test.h"

namespace {

using enum WeaponType;
using SlotsTest = WeaponTest;

constexpr WeaponType kAllWeapons[] = {Pistol,   ShotGun,   SMG,        MSR,  Fire,  Rocket,
                                      CrossBow, Gatling,   FireBottle, Gear, Knift, Shield,
                                      Thunder,  Boomerang, Brick,      Drill};

TEST_F(SlotsTest, EveryWeaponHurtsACrowdAndMoreSoAtTheTopLevel) {
  for (const WeaponType type : kAllWeapons) {
    SCOPED_TRACE(EnumName(type));
    float damageBefore = 0;
    for (const int level : {0, WeaponBase::MaxWeaponLevel}) {
      ClearField();
      std::vector<MonsterBase*> crowd;
      for (const float radius : {4.0f, 7.5f, 10.0f}) {
        for (int degrees = 0; degrees < 360; degrees += 30)
          crowd.push_back(&Dummy(DirectionAt(degrees) * radius));
      }
      Give(type, level);
      RunFor(3);

      float damage = 0;
      for (const MonsterBase* dummy : crowd) damage += DamageTo(*dummy);
      EXPECT_GT(damage, damageBefore) << "level " << level;
      damageBefore = damage;
    }
  }
}

TEST_F(SlotsTest, ASavedRunContinuesWithItsSixWeapons) {
  const std::vector<std::pair<WeaponType, int>> saved = {{Fire, 2},   {Gear, 5},    {Knift, 5},
                                                         {Shield, 5}, {Gatling, 0}, {FireBottle, 3}};
  for (const auto& [type, level] : saved) Give(type, level);
  BackPackController::Instance()->BackPackSave();
  RunFor(1.5f);
  Restart();
  ContinueRun();
  RunFor(1);

  std::vector<std::pair<WeaponType, int>> carried;
  for (const auto& weapon : Slots().totalWeapons)
    carried.emplace_back(weapon->CurWeaponType(), weapon->WeaponLevel());
  EXPECT_EQ(carried, saved);
  EXPECT_EQ(std::ssize(Flying(ThrowType::Gear)), Levels().Gear.targetConfig[5].gearCount);
  EXPECT_TRUE(Hero().viceWeapon->node().IsActive());

  Slots().ClearWeapon();
  EXPECT_FALSE(Hero().viceWeapon->node().IsActive());
}

TEST_F(SlotsTest, TakingCardsUntilNoneIsLeftEndsWithSixWeaponsAtTheTopLevel) {
  Dummy({6, 0});
  for (int run = 0; run < 4; ++run) {
    BackPackController::Instance()->ResetBackPack();
    while (CardController::Instance()->ChooseCard(false)) {
      CardController::Instance()->GetAll();
      RunFor(0.3f);
    }
    ASSERT_EQ(Slots().totalWeapons.size(), WeaponController::kSlotCount);
    for (const auto& weapon : Slots().totalWeapons)
      EXPECT_EQ(weapon->WeaponLevel(), WeaponBase::MaxWeaponLevel);
  }
}

TEST_F(SlotsTest, EachPickUpMovesAllWeaponsToTheNextLayoutUpToSix) {
  Give(Pistol);
  EXPECT_EQ(Slots().totalWeapons[0]->node().Parent()->name, "__1__firstHand");
  for (const WeaponType type : {Pistol, Gear, Brick, MSR, Drill}) Give(type);

  std::set<std::string> hands;
  for (const auto& weapon : Slots().totalWeapons) hands.insert(weapon->node().Parent()->name);
  EXPECT_THAT(hands, AllOf(testing::SizeIs(6), testing::Each(testing::StartsWith("__6__"))));

  expectedErrors = 1;
  Slots().PickUpGun(Thunder, 0);
  EXPECT_EQ(Slots().totalWeapons.size(), 6u);
}

TEST_F(SlotsTest, RefusesKindsWithoutAWeaponAndLevelsWithoutARow) {
  expectedErrors = 3;
  for (const WeaponType type : {FireBackpack, m16, Mine}) Slots().PickUpGun(type, 0);
  EXPECT_TRUE(Logged("Mine:还未实现该枪械"));
  EXPECT_TRUE(Slots().totalWeapons.empty());

  const WeaponBase& first = Give(Pistol);
  const WeaponBase& second = Give(Pistol);
  for (const int level : {3, 6, -1}) Slots().UpGradeWeapon(Pistol, level);
  EXPECT_EQ(first.WeaponLevel(), 3);
  EXPECT_EQ(second.WeaponLevel(), 3);
}

TEST_F(SlotsTest, DamageFollowsTheLevelTheHeroAndTheCriticalRule) {
  WeaponBase& weapon = Give(Brick);
  Hero().attackValue = 7;
  Slots().UpGradeWeapon(Brick, 2);
  EXPECT_FLOAT_EQ(weapon.currentAttack,
                  7 + weapon.attribute_AttackValue * Levels().Brick.targetConfig[2].attackUp);

  MonsterBase& dummy = Dummy({9, 0});
  weapon.attribute_CriticalChance = 0.99f;
  weapon.attribute_CriticalDamage = 1;
  weapon.DoAttack(&dummy);
  EXPECT_NEAR(DamageTo(dummy), 3 * weapon.currentAttack, 0.02f);

  int critical = 0;
  for (int i = 0; i < 10000; ++i) critical += RollHit(dummy, 1, 0, 1).isCritical;
  EXPECT_NEAR(critical, 100, 40);
}

TEST_F(SlotsTest, AGunAimsAtTheNearestInRangeAndIsNeverUpsideDown) {
  WeaponBase& gun = Give(Pistol);
  gun.SetWeaponEnable(false);
  const auto expectPointing = [&](Vec2 direction) {
    const Affine& picture = gun.weaponImg->node().ToWorld();
    EXPECT_GT(Dot(picture.x, Normalized(direction)), 0.99f);
    EXPECT_GT(picture.y.y, 0);
  };

  Dummy(Vec2(gun.attribute_AttackRange + 0.4f, 0) + gun.node().Position() - Hero().eBodyCenterPostion);
  Hero().OnPlayerMove(-0.01f, 0);
  Step(3);
  EXPECT_FALSE(gun.targetMonster) << "its body is in range, but not its middle";
  expectPointing({-1, 0});

  MonsterBase& far = Dummy({9, -4});
  MonsterBase& near = Dummy({-3, 3});
  Step(3);
  EXPECT_EQ(gun.targetMonster.Get(), &near);
  expectPointing(near.ePosition - gun.node().Position());

  near.SetDeath();
  Step();
  EXPECT_EQ(gun.targetMonster.Get(), &far);
  expectPointing(far.ePosition - gun.node().Position());
}

}  // namespace
