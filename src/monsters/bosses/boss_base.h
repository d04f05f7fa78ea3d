#pragma once

#include "monsters/monster_base.h"

class BossConfig;
class Monster_ShooterGun;
struct Skill_NormalFire;
struct Skill_Summon;

// What sets a boss apart from a monster: it drops nothing and goes back to the boss pool. Also the moves that
// several bosses make.
class BossBase : public MonsterBase {
 public:
  void SetDeath() override;
  void OnDeath(const AttackDataRuntime& attackData) override;

  virtual std::string_view StateName() const = 0;
  // Of the table's life, from 0 to 1.
  float LifeRatio() const;
  // One frame's walk, never longer than the way to the hero: 1 is towards and -1 away.
  void Walk(float sense);

  // Turns the gun to the hero.
  void Aim(Monster_ShooterGun& gun) const;
  static void Fire(Monster_ShooterGun& gun, const Skill_NormalFire& skill);
  // Behind a warning marker.
  static void Summon(int monsterId, Vec2 position);
  void SummonRing(const Skill_Summon& skill) const;
  // One of `count` places around the boss. They are whole degrees apart, so the last gap may be wider.
  Vec2 RingPlace(int index, int count, float radius) const;

  Ref<BossConfig> config;

 protected:
  void Created() override;

 private:
  void Vanish();
};
