/*
 * Checks the hero's weapon slots from outside: what may enter them, how levels and damage follow,
 * and whether they agree with the backpack after cards and saved runs. Weapons get in by three
 * ways, which are a direct Give or PickUpGun, the cards, and a continued save. Whichever way is
 * used, the tests read the result from Slots().totalWeapons, whose order counts as well as its
 * contents. Several tests walk through every weapon kind, so a new kind is covered as soon as
 * AllWeapons lists it.
 */
#include <set>

#include "battle/battle_windows.h"
#include "battle/pools/object_pool_controller.h"
#include "battle/run/card_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/backpack_controller.h"
#include "data/config/player_config.h"
#include "engine/graphics/sprite_view.h"
#include "screens/run/choose_loader.h"
#include "screens/run/panel_buff_choose.h"
#include "weapons/vice_weapon.h"
#include "weapons/weapon_test.h"

namespace {

using enum WeaponType;
using SlotsTest = WeaponTest;

TEST_F(SlotsTest, EveryWeaponHurtsACrowdAndMoreSoAtTheTopLevel) {
  // The loop below covers what the cards can deal only if every kind in their filter is listed
  // here.
  ASSERT_THAT(AllWeapons(), testing::IsSupersetOf(CardController::Instance()->filter));
  for (const WeaponType type : AllWeapons()) {
    SCOPED_TRACE(EnumName(type));
    // Starting from 0 makes one comparison do two jobs: level 0 must do some damage, and the top
    // level more than level 0.
    float damageBefore = 0;
    for (const int level : {0, WeaponBase::MaxWeaponLevel}) {
      ClearField();
      Give(type, level);
      const float damage = DamageToACrowd(4);
      EXPECT_GT(damage, damageBefore) << "level " << level;
      damageBefore = damage;
    }
  }
}

// Thrown weapons meet a boss's body as they meet a monster's; each kind faces the five bosses in turn.
TEST_F(SlotsTest, EveryWeaponHurtsABoss) {
  constexpr int kBosses[] = {101, 102, 103, 104, 105};
  const std::vector<WeaponType> weapons = AllWeapons();
  for (size_t i = 0; i < weapons.size(); ++i) {
    SCOPED_TRACE(EnumName(weapons[i]));
    ClearField();
    // The boss will stand seven units above, and some weapons, such as the knife, throw the way
    // the hero walks.
    Hero().eWalkDir = {0, 1};
    // The pool only hands the boss out; Register then puts it on the field at the given place.
    MonsterBase& boss = *ObjectPoolController::Instance()->GetBoss(kBosses[i % std::size(kBosses)], 1);
    MonsterSpawn::Instance()->Register(boss, Hero().eBodyCenterPostion + Vec2(0, 7));
    // Keeps the boss where it stands for the whole fight.
    boss.AddMoveLimit();
    // DamageTo works from the life a dummy starts with, so the boss must begin with the same.
    boss.blood = kDummyLife;
    Give(weapons[i], WeaponBase::MaxWeaponLevel);
    RunFor(4);
    EXPECT_GT(DamageTo(boss), 0) << boss.node().name;
  }
}

// Between them the saves hold every kind, and each save every level: six kinds a save in turn and one save
// more, which begins the round again, with the levels shifting by one from save to save.
TEST_F(SlotsTest, ASavedRunContinuesWithItsSixWeaponsAndAllOfThemFight) {
  using Save = std::vector<std::pair<WeaponType, int>>;
  const std::vector<WeaponType> weapons = AllWeapons();
  constexpr size_t kSlots = WeaponController::kSlotCount;
  // The division rounds up, and one more is added. With 20 kinds, say, (20 + 5) / 6 + 1 gives 5
  // saves.
  std::vector<Save> saves((weapons.size() + kSlots - 1) / kSlots + 1);
  for (size_t save = 0; save < saves.size(); ++save) {
    for (size_t slot = 0; slot < kSlots; ++slot) {
      // With 20 kinds and a top level of 5, slot 5 of save 1 holds kind 11 at level (1 + 5) % 6 =
      // 0, and slot 0 of that save is at level 1.
      saves[save].emplace_back(weapons[(save * kSlots + slot) % weapons.size()],
                               static_cast<int>(save + slot) % (WeaponBase::MaxWeaponLevel + 1));
    }
  }
  for (const Save& saved : saves) {
    SCOPED_TRACE(EnumName(saved[0].first));
    ClearField();
    for (const auto& [type, level] : saved) Give(type, level);
    BackPackController::Instance()->BackPackSave();
    // Lets the weapons fight after the save is written, so the restart happens with their shots
    // still about.
    RunFor(1.5f);
    Restart();
    ContinueQuietRun();

    Save carried;
    for (const auto& weapon : Slots().totalWeapons)
      carried.emplace_back(weapon->CurWeaponType(), weapon->WeaponLevel());
    // Compares order too: a weapon must come back in the slot it was saved from. The loop below
    // needs these weapons, so a mismatch ends the test.
    ASSERT_EQ(carried, saved);
    EXPECT_EQ(Hero().viceWeapon->node().IsActive(),
              std::ranges::count(saved, Fire, &Save::value_type::first) > 0);

    for (const auto& weapon : Slots().totalWeapons) {
      SCOPED_TRACE(EnumName(weapon->CurWeaponType()));
      // Silences all six and wakes just one, so the damage can have no other source.
      Slots().SetWeaponEnable(false);
      weapon->SetWeaponEnable(true);
      EXPECT_GT(DamageToACrowd(4), 0);
    }
  }
}

TEST_F(SlotsTest, TopLevelBladesAreOutRightAfterASavedRunContinues) {
  Give(Gear, 5);
  BackPackController::Instance()->BackPackSave();
  Restart();
  ContinueRun();
  // No time has run since the run was continued, so the blades must have been placed by the
  // loading itself.
  EXPECT_EQ(std::ssize(Flying(ThrowType::Gear)), Levels().Gear.targetConfig[5].gearCount);
  Slots().ClearWeapon();
  EXPECT_FALSE(Hero().viceWeapon->node().IsActive());
}

TEST_F(SlotsTest, TakingCardsUntilNoneIsLeftEndsWithSixWeaponsAtTheTopLevel) {
  Dummy({6, 0});
  for (int run = 0; run < 4; ++run) {
    // Empties the backpack, so each round starts its cards from nothing.
    BackPackController::Instance()->ResetBackPack();
    // ChooseCard returns false when there is nothing left to offer, which is what ends the loop.
    // GetAll takes the whole deal, not one card of it.
    while (CardController::Instance()->ChooseCard(false)) {
      CardController::Instance()->GetAll();
      RunFor(0.3f);
    }
    ASSERT_EQ(Slots().totalWeapons.size(), WeaponController::kSlotCount);
    for (const auto& weapon : Slots().totalWeapons)
      EXPECT_EQ(weapon->WeaponLevel(), WeaponBase::MaxWeaponLevel);
  }
}

// Every offered kind is taken to its top level through the cards, and every card gives what it shows.
TEST_F(SlotsTest, EveryCardThatCanBeDealtWorks) {
  CardController& cards = *CardController::Instance();
  BackPackController& backpack = *BackPackController::Instance();
  const int top = ConfigController::Instance()->playerDataConfig->Maxlevel;
  const auto gains = [&] {
    int total = 0;
    // Weapon levels start at 0, so a new weapon has to count as 1. Buffs count by their level
    // alone. That way any single card raises the total by exactly one.
    for (const WeaponData& weapon : backpack.weapons) total += weapon.level + 1;
    for (const BuffData& buff : backpack.buffs) total += buff.level;
    return total;
  };
  // Each stat or held weapon below the top, and each new weapon while there is room, is one card.
  const auto offers = [&] {
    int count = 0;
    for (const WeaponData& weapon : backpack.weapons) count += weapon.level < top;
    for (const BuffData& buff : backpack.buffs) count += buff.level < top;
    // Counts the kinds not held yet, which works because a run dealt by cards holds a kind once
    // and only kinds from the filter. With 10 kinds and 2 held, 8 are new.
    if (!backpack.IsWeaponFull()) count += std::ssize(cards.filter) - std::ssize(backpack.weapons);
    return count;
  };
  const auto held = [&] {
    std::vector<std::pair<WeaponType, int>> kinds;
    for (const WeaponData& weapon : backpack.weapons) kinds.emplace_back(weapon.type, weapon.level);
    return kinds;
  };

  // The player takes the first, second or third card of a deal by turns.
  std::set<WeaponType> toppedOut;
  // deal is not reset between runs, so the pattern of choices differs from run to run and other
  // weapons get their turn. The cap of 40 keeps the loop finite if some kind is never offered.
  for (int run = 0, deal = 0; run < 40 && toppedOut.size() < cards.filter.size(); ++run) {
    LeaveRun();
    StartQuietRun();
    ClearField();
    Dummy({6, 0});
    // Both numbers must be taken before ChooseCard deals and before a card changes the backpack.
    // With no offers dealt is 0, but then ChooseCard returns false and the remainder below is not
    // computed.
    for (int before = gains(), dealt = std::min(offers(), 3); cards.ChooseCard(false);
         before = gains(), dealt = std::min(offers(), 3), ++deal) {
      CardWindow().chooseButtonList[deal % dealt]->onGetAction();
      EXPECT_EQ(gains(), before + 1);
      std::vector<std::pair<WeaponType, int>> inSlots;
      for (const auto& weapon : Slots().totalWeapons)
        inSlots.emplace_back(weapon->CurWeaponType(), weapon->WeaponLevel());
      // The backpack holds the data and the slots hold the weapons in play; after every card they
      // must match in kind, level and order.
      ASSERT_EQ(inSlots, held());
      RunFor(0.3f);
    }
    EXPECT_EQ(offers(), 0);
    ASSERT_EQ(Slots().totalWeapons.size(), WeaponController::kSlotCount);
    for (const auto& [type, level] : held()) {
      EXPECT_EQ(level, top);
      toppedOut.insert(type);
    }
  }
  // Fails as well when the 40 runs are used up with a kind still missing.
  EXPECT_EQ(toppedOut, std::set(cards.filter.begin(), cards.filter.end()));
}

TEST_F(SlotsTest, EachPickUpMovesAllWeaponsToTheNextLayoutUpToSix) {
  Give(Pistol);
  EXPECT_EQ(Slots().totalWeapons[0]->node().Parent()->name, "__1__firstHand");
  // With the first pistol these make six. The second pistol takes a slot of its own.
  for (const WeaponType type : {Pistol, Gear, Brick, MSR, Drill}) Give(type);

  std::set<std::string> hands;
  for (const auto& weapon : Slots().totalWeapons) hands.insert(weapon->node().Parent()->name);
  // Six different names mean that no two weapons share a hand, and the prefix shows that the
  // earlier weapons moved to the new layout too.
  EXPECT_THAT(hands, AllOf(testing::SizeIs(6), testing::Each(testing::StartsWith("__6__"))));

  // The seventh weapon is refused with one logged error, which has to be announced before the
  // call.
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
  // One call raises both pistols. Level 3 is taken, while 6 and -1 lie outside the rows 0 to 5 and
  // must leave it as it is.
  for (const int level : {3, 6, -1}) Slots().UpGradeWeapon(Pistol, level);
  EXPECT_EQ(first.WeaponLevel(), 3);
  EXPECT_EQ(second.WeaponLevel(), 3);
}

TEST_F(SlotsTest, DamageFollowsTheLevelTheHeroAndTheCriticalRule) {
  WeaponBase& weapon = Give(Brick);
  Hero().attackValue = 7;
  Slots().UpGradeWeapon(Brick, 2);
  // The level scales the weapon's own attack only; the hero's 7 is added afterwards, unscaled.
  EXPECT_FLOAT_EQ(weapon.currentAttack,
                  7 + weapon.attribute_AttackValue * Levels().Brick.targetConfig[2].attackUp);

  MonsterBase& dummy = Dummy({9, 0});
  // Together with the one in a hundred that every hit has, 0.99 makes the critical hit certain.
  weapon.attribute_CriticalChance = 0.99f;
  weapon.attribute_CriticalDamage = 1;
  weapon.DoAttack(&dummy);
  EXPECT_NEAR(DamageTo(dummy), 3 * weapon.currentAttack, 0.02f);

  int critical = 0;
  for (int i = 0; i < 10000; ++i) critical += RollHit(dummy, 1, 0, 1).isCritical;
  // One in a hundred of 10000 rolls is 100, with a standard deviation of about 10, so 40 leaves
  // four of them to chance.
  EXPECT_NEAR(critical, 100, 40);
}

TEST_F(SlotsTest, AGunAimsAtTheNearestInRangeAndIsNeverUpsideDown) {
  WeaponBase& gun = Give(Pistol);
  // A disabled weapon still aims but does not shoot, so the dummies stay alive and in place.
  gun.SetWeaponEnable(false);
  const auto expectPointing = [&](Vec2 direction) {
    const Affine& picture = gun.weaponImg->node().ToWorld();
    // Allows about eight degrees between the picture and the direction. The second check is the
    // one for upside down: the picture's upper side must point up even when it aims left.
    EXPECT_GT(Dot(picture.x, Normalized(direction)), 0.99f);
    EXPECT_GT(picture.y.y, 0);
  };

  Dummy(Vec2(gun.attribute_AttackRange + 0.4f, 0) + gun.node().Position() - Hero().eBodyCenterPostion);
  // A tiny step to the left is enough to set the walking direction, which the gun follows while it
  // has no target.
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
  // One frame must do for dropping the dead target and turning to the next.
  Step();
  EXPECT_EQ(gun.targetMonster.Get(), &far);
  expectPointing(far.ePosition - gun.node().Position());
}

}  // namespace
