/*
 * Shoots at dummy monsters and checks how bullets spread, fly, end and pass on their effects. Some
 * tests take bullets from a real gun through Volley; others use Fire, which goes round the guns
 * and hands the bullet controller a pistol bullet with just the effects asked for. Fire returns a
 * bullet already in flight, so a test sets the numbers of its effects next and only then lets time
 * run. Results are read from the damage on the dummies or from the bullet itself, which stays
 * readable after it is freed because bullets are pooled.
 */
#include <functional>

#include "data/config/skill_config.h"
#include "data/profile/game_save_controller.h"
#include "engine/physics/collider.h"
#include "weapons/effects/bullet_effects.h"
#include "weapons/effects/weapon_buffs.h"
#include "weapons/effects/weapon_explosion_eff.h"
#include "weapons/effects/weapon_fire_eff.h"
#include "weapons/guns/firearms.h"
#include "weapons/weapon_eff_helper.h"
#include "weapons/weapon_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

template <class Effect>
Effect& EffectOf(const BulletObj& bullet) {
  // Effects are found by the bullet's ID and the result is dereferenced unchecked, so the bullet
  // must have been fired with the flag that belongs to Effect.
  return *WeaponEffHelper::GetRuntimeEff<Effect>(bullet.bulletID);
}

class GunTest : public WeaponTest {
 protected:
  // Expected damages below are worked out from this: a blast at 0.5 gives 5, a first pierce at
  // +0.5 gives 15.
  static constexpr float kAttack = 10;

  // One volley of a new gun, at a monster level with it on the right.
  std::vector<BulletObj*> Volley(WeaponType gunType, int level = 0) {
    // Flying at the end returns every bullet of the type in the air, so leftovers of an earlier
    // volley must go first.
    ClearField();
    auto& gun = dynamic_cast<Gun&>(Give(gunType, level));
    // Dummy takes an offset from the hero's body centre. Adding the gun's own offset puts the
    // monster level with the gun, so a straight shot has an angle of 0.
    gun.Shoot(&Dummy(gun.node().Position() - Hero().eBodyCenterPostion + Vec2(6, 0)));
    // The bullet type is found by the gun's enum name, so this works only for guns whose
    // BulletType has the same name.
    return Flying(*ParseEnum<BulletType>(EnumName(gunType)));
  }

  // To the right, from that far above the hero.
  static BulletObj& Fire(WeaponEffType effects, float height = 5) {
    BulletData_Runtime& shot = BulletController::Instance()->GetFreeBulletData();
    shot.Init(BulletType::Pistol, 0, Hero().eBodyCenterPostion + Vec2(0, height), {1, 0}, kAttack, 1, -1,
              effects);
    return *BulletController::Instance()->Shoot(shot, 0);
  }
};

TEST_F(GunTest, TheShotgunFansItsPelletsAndFiresASingleOneStraight) {
  const auto angles = [&](int level) {
    std::vector<float> degrees;
    for (const BulletObj* pellet : Volley(WeaponType::ShotGun, level))
      degrees.push_back(AngleOf(pellet->GetHitDir()));
    return degrees;
  };
  // The pellets come in firing order, from the top of the fan down, 25 degrees apart.
  EXPECT_THAT(angles(0), ElementsAre(FloatNear(25, 0.01f), FloatNear(0, 0.01f), FloatNear(-25, 0.01f)));
  Levels().ShotGun.targetConfig[1].bulletCount = 1;
  EXPECT_THAT(angles(1), ElementsAre(FloatNear(0, 0.01f)));
}

TEST_F(GunTest, EachTrainingSkillAddsItsGainToItsGun) {
  using Bullets = const std::vector<BulletObj*>&;
  const auto pierces = [](Bullets b) -> float { return EffectOf<Weapon_StrikeEff>(*b[0]).strikeCount; };
  const std::map<int, std::function<float(Bullets)>> measures = {
      {3, [](Bullets b) { return b[0]->criticalChance; }},
      {4, [](Bullets b) { return b[0]->criticalDamage; }},
      {5, [](Bullets b) { return EffectOf<Weapon_KnockBackEff>(*b[0]).knockBackDistance; }},
      {6, pierces},
      {7, [](Bullets b) { return b[0]->mBulletData->strikeAttackUp; }},
      {8, [](Bullets b) { return EffectOf<Weapon_ExplosionEff>(*b[0]).explosionRange; }},
      {9, [](Bullets b) { return b[0]->mBulletData->explosionValue; }},
      {10,
       [](Bullets b) {
         // Divided by the level 0 damage, the burn becomes a factor that can be compared with the
         // skill's gain.
         return EffectOf<Weapon_FireEff>(*b[0]).fireDamage / Levels().Fire.targetConfig[0].fireDamage;
       }},
      {11, [](Bullets b) { return b[0]->mBulletData->triggerFireCdValue; }},
      {12, [](Bullets b) { return b[0]->mBulletData->kickBackAttackUp; }},
      {13, [](Bullets b) -> float { return b.size(); }},
      {14, pierces},
  };
  for (const auto& [id, measure] : measures) {
    const auto& skill = *ConfigController::Instance()->SkillUpGradeConfig->GetUpGradeConfigBySkillID(id);
    // This gain is the new value itself, while the others are added to what the gun has untrained.
    const bool replaces = skill.gainType == GainType::ReduceBurnInterval;
    // Taken anew for each skill and before its first purchase, so whatever earlier skills in the
    // map changed is already in it.
    const float untrained = measure(Volley(skill.weaponType));
    for (const SkillGainData& bought : skill.skillGainData) {
      // Each call moves the skill on by one level. The gains are totals, not steps: with gains of
      // 0.1 and 0.2, the second level must measure untrained + 0.2, not + 0.3.
      GameSaveController::Instance()->SetSkillGainLevelRecord(id, 0);
      EXPECT_NEAR(measure(Volley(skill.weaponType)), bought.gainValue + (replaces ? 0 : untrained), 1e-4f)
          << "skill " << id << " level " << (&bought - skill.skillGainData.data() + 1);
    }
  }
}

TEST_F(GunTest, TheGatlingCoolsForThreeSecondsAfterNineAndCountsIdleTimeOnce) {
  WeaponBase& gatling = Give(WeaponType::Gatling);
  // Without knock-back the dummies stay at the distance they were placed at, so the gun keeps its
  // target.
  gatling.attribute_KnockBackDis = 0;
  MonsterBase& first = Dummy({7, 0});
  RunFor(1);
  first.SetDeath();
  RunFor(4);
  MonsterBase& second = Dummy({7, 0});
  // 1 s of fire, 4 s idle and 3.8 s of fire make 8.8 s, just short of nine. Idle time left out
  // would give 4.8 s, and counted twice 12.8 s, so the overheating awaited next would come too
  // late or would have come already.
  RunFor(3.8f);
  EXPECT_FALSE(gatling.isHot);

  ASSERT_TRUE(RunUntil([&] { return gatling.isHot; }, 0.6f));
  // Bullets shot before the gun overheated still have to land before the damage is noted.
  RunFor(0.5f);
  const float damage = DamageTo(second);
  // Now 2.9 s into the cooling; the next run takes it to 3.6 s, past the end and into new fire.
  RunFor(2.4f);
  EXPECT_EQ(DamageTo(second), damage);
  RunFor(0.7f);
  EXPECT_FALSE(gatling.isHot);
  EXPECT_GT(DamageTo(second), damage);
}

TEST_F(GunTest, ABulletEndsAtItsFirstMonsterItsRangeOrAfterThreeSeconds) {
  const MonsterBase& first = Dummy({4, 5});
  const MonsterBase& second = Dummy({8, 5});
  const BulletObj& hitting = Fire(WeaponEffType::None);
  const BulletObj& stray = Fire(WeaponEffType::None, -5);
  BulletObj& shortRanged = Fire(WeaponEffType::None, -8);
  shortRanged.mBulletData->moveDistance = 8;
  // The range was changed after the shot, so the bullet has to be told to take it on.
  shortRanged.UpdateBulletInfo();

  RunFor(0.4f);
  EXPECT_TRUE(hitting.IsFree() && shortRanged.IsFree());
  EXPECT_EQ(HitsOn(first, kAttack), 1);
  EXPECT_EQ(HitsOn(second, kAttack), 0);
  // 2.9 s after the shot, and 3.1 s after the next run, which brackets the three seconds.
  RunFor(2.5f);
  EXPECT_FALSE(stray.IsFree());
  RunFor(0.2f);
  EXPECT_TRUE(stray.IsFree());
}

TEST_F(GunTest, APiercingBulletSurvivesItsCountAndGainsItsBonus) {
  const MonsterBase* row[] = {&Dummy({3, 5}), &Dummy({6, 5}), &Dummy({9, 5}), &Dummy({12, 5})};
  BulletObj& bullet = Fire(WeaponEffType::Strike);
  // Two pierces mean three monsters hit. Each pierce adds half the base attack: 10, 15, 20, and
  // the fourth monster is not reached.
  EffectOf<Weapon_StrikeEff>(bullet).SetStrikeCount(2);
  bullet.mBulletData->strikeAttackUp = 0.5f;
  RunFor(1);
  EXPECT_THAT((std::vector{DamageTo(*row[0]), DamageTo(*row[1]), DamageTo(*row[2]), DamageTo(*row[3])}),
              ElementsAre(10, 15, 20, 0));
}

TEST_F(GunTest, ABouncingBulletTurnsToAnotherMonsterAndKnocksBackAllButBosses) {
  MonsterBase& boss = Dummy({6, 5});
  boss.IsBoss = true;
  const MonsterBase& above = Dummy({5.5f, 12});
  const Vec2 bossStood = boss.ePosition;
  const Vec2 aboveStood = above.ePosition;
  // The shot flies level at height 5, seven units below the second monster, so a hit there can
  // only come from the turn after the boss.
  const BulletObj& bullet = Fire(WeaponEffType::KnockBack | WeaponEffType::Strike | WeaponEffType::KickBack);
  EffectOf<Weapon_StrikeEff>(bullet).SetStrikeCount(1);
  // A wider body makes the hit depend less on the exact angle of the turn.
  above.collider2s->radius = 1.5f;
  RunFor(1.5f);
  EXPECT_EQ(HitsOn(above, kAttack), 1);
  EXPECT_NEAR(Distance(above.ePosition, aboveStood), 3, 0.05f);
  EXPECT_EQ(boss.ePosition, bossStood);
}

TEST_F(GunTest, ABlastHurtsTheNeighboursButNotItsTargetTwice) {
  const MonsterBase& target = Dummy({5, 5});
  // 2.9 from the target, with the next one at 3.1, on either side of the range of 3. The target
  // takes the bullet's 10 and not 15, since the blast leaves it out.
  const MonsterBase& inside = Dummy({5, 7.9f});
  const MonsterBase& outside = Dummy({8.1f, 5});
  const BulletObj& rocket = Fire(WeaponEffType::Explosion);
  rocket.mBulletData->explosionValue = 0.5f;
  EffectOf<Weapon_ExplosionEff>(rocket).SetExplosionRange(3);
  RunFor(0.5f);
  EXPECT_THAT((std::vector{DamageTo(target), DamageTo(inside), DamageTo(outside)}), ElementsAre(10, 5, 0));
}

TEST_F(GunTest, BurnsOfOneKindNeverStackAndEndWithTheMonster) {
  // Far from the bullet's own attack, so that HitsOn counts ticks of the burn and not bullet hits.
  constexpr float kTick = 1000;
  MonsterBase& dummy = Dummy({3, 5});
  const auto flame = [] {
    auto& burn = EffectOf<Weapon_FireEff>(Fire(WeaponEffType::Fire));
    burn.SetFireDamage(kTick);
    burn.SetFireSecond(2);
  };
  // The counts run on over both rounds. Three burns of two ticks would add six a round if they
  // stacked; as one burn they add two.
  for (const int ticks : {2, 4}) {
    for (int i = 0; i < 3; ++i) {
      flame();
      RunFor(0.3f);
    }
    RunFor(3);
    EXPECT_EQ(HitsOn(dummy, kTick), ticks);
  }

  flame();
  RunFor(0.3f);
  ASSERT_TRUE(WeaponEffHelper::IsBurning(dummy, MonsterHurtBuffType::WeaponFire));
  dummy.SetDeath();
  // Checked with no frame in between: death itself must end the burn.
  EXPECT_FALSE(WeaponEffHelper::IsBurning(dummy, MonsterHurtBuffType::WeaponFire));
}

TEST_F(GunTest, SplitStunAndLifeStealWork) {
  const MonsterBase& target = Dummy({4, 5});
  // Both stand six units from the target at 25 degrees up and down, where the two parts of the
  // split bullet fly.
  const MonsterBase& upper = Dummy(Vec2(4, 5) + DirectionAt(25) * 6.0f);
  const MonsterBase& lower = Dummy(Vec2(4, 5) + DirectionAt(-25) * 6.0f);
  Hero().nowlife = 1;
  Hero().revert = 0;
  const BulletObj& bullet = Fire(WeaponEffType::Split | WeaponEffType::Dizzy | WeaponEffType::FetchBlood);
  EffectOf<Weapon_DizzyEff>(bullet).SetDizzySecond(1);
  EffectOf<Weapon_FetchBloodEff>(bullet).SetFetchBloodPercent(0.5f);
  RunFor(0.6f);
  EXPECT_THAT((std::vector{DamageTo(target), DamageTo(upper), DamageTo(lower)}), testing::Each(kAttack));
  // 1 + 0.5 * 10 = 6, so only one of the three hits gives life back; all three would make it 16.
  EXPECT_EQ(Hero().nowlife, 6);
  // One limit is the stun and the other was there before it, which is why the count falls to 1 and
  // not 0 when the second is over.
  EXPECT_EQ(target.moveLimit, 2);
  RunFor(0.6f);
  EXPECT_EQ(target.moveLimit, 1);
}

TEST_F(GunTest, PoolsGrowAndAForcedRecycleFreesEverything) {
  // Each effect gets its own number, 0 to 119. If two bullets shared one, the later number would
  // overwrite the earlier and the sum would miss 7140.
  for (int i = 0; i < 120; ++i) EffectOf<Weapon_StrikeEff>(Fire(WeaponEffType::Strike)).SetStrikeCount(i);
  const std::vector<BulletObj*> bullets = Flying(BulletType::Pistol);
  int countSum = 0;
  for (const BulletObj* bullet : bullets) countSum += EffectOf<Weapon_StrikeEff>(*bullet).strikeCount;
  EXPECT_EQ(bullets.size(), 120u);
  EXPECT_EQ(countSum, 119 * 120 / 2) << "no two share an effect";

  // A changed scale shows whether recycling resets the node before the bullet is used again.
  bullets[0]->node().SetLocalScale(3);
  EndWave();
  EXPECT_TRUE(Flying(BulletType::Pistol).empty());
  EXPECT_TRUE(bullets[0]->mBulletData->IsFree());
  EXPECT_EQ(bullets[0]->node().LocalScale(), Vec2(1));
  EXPECT_FALSE(WeaponEffHelper::IsContainEff(bullets[0]->bulletID, WeaponEffType::Strike));
}

TEST_F(GunTest, HitComponentsHurtAndRemoveThemselves) {
  MonsterBase& blasted = Dummy({5, 5});
  MonsterBase& burnt = Dummy({-5, 5});
  // A Ref turns false once its component is gone, so it can be asked after the component has
  // removed itself.
  const Ref<Weapon_ExplosionBuff> blast = &blasted.node().Add<Weapon_ExplosionBuff>();
  const Ref<Weapon_FireBuff> fire = &burnt.node().Add<Weapon_FireBuff>();
  // A chance of 0 still gives about one critical hit in a hundred, so it takes a negative one to
  // make the damage exactly 1.
  blast->criticalChance = -1;
  blast->StartFire(blasted);
  fire->StartFire(burnt, 3, 1);
  RunFor(4);
  EXPECT_EQ(DamageTo(blasted), 1);
  EXPECT_EQ(DamageTo(burnt), 6);
  EXPECT_FALSE(blast || fire);
}

}  // namespace
