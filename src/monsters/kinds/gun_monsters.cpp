/*
 * Gives the gun-carrying monsters two states, follow and shoot, and a volley that runs as a
 * routine beside them. The shoot state walks, aims and counts the cooldown; when that is over it
 * starts Volley, which winds up, calls the kind's Fire and calms down. The kinds supply their own
 * Fire, and Monster_Shooter also its own target and gun image.
 */
#include "monsters/kinds/gun_monsters.h"

#include "battle/player/player_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "monsters/monster_animation.h"
#include "monsters/projectiles/monster_shooter_gun.h"

REGISTER_COMPONENT(Monster_Shooter);
REGISTER_COMPONENT(Monster_AroundShooter);
REGISTER_COMPONENT(Monster_Toxin_Spitter);

using namespace MonsterFSM;

namespace {

constexpr float kWindUpSeconds = 0.8f;
constexpr float kCalmingRate = 3;  // times as fast as it wound up
constexpr float kArrivedDistance = 0.2f;

// At the edge of its range a monster may change state every frame, which must not freeze its stride.
void KeepRunning(MonsterBase& monster) {
  // A looping clip on track 0 counts as the stride and is left alone. Without a skeleton,
  // PlayAnime is called regardless.
  const Skeleton* skeleton = monster.mSkeletonAnimation.Get();
  if (!skeleton || !skeleton->Current(0).IsLooping()) monster.PlayAnime("run", true);
}

}  // namespace

namespace MonsterFSM {

class Monster_Shooter_Follow : public FollowState<GunMonster> {
 public:
  using FollowState::FollowState;

  void OnStart() override { KeepRunning(*user); }
  void WhyChange() override {
    // Entry is judged by the distance to the hero's feet, but the shoot state leaves by the length
    // of ToTarget. The two can disagree near the edge of the range, which is why both states start
    // with KeepRunning.
    if (user->IsPlayerWithin(user->shootDistance)) user->fsm->ChangeState(MonsterShooterState::shoot);
  }
};

class Monster_Shooter_Shoot : public MonsterState<GunMonster> {
 public:
  using MonsterState::MonsterState;

  void OnStart() override { KeepRunning(*user); }

  void OnUpdate() override {
    user->FacingCorrection(false);
    // A held monster still turns to the hero, but it does not walk, aim or run down its cooldown.
    // `dis` keeps its last value for WhyChange.
    if (user->moveLimit > 0) return;

    const Vec2 moveDir = user->ToTarget();
    dis = Length(moveDir);
    if (dis >= kArrivedDistance) {
      // The step is capped by the way left: with 0.3 units to go and a step of 0.5, it moves 0.3
      // and does not overshoot.
      user->SetEPosition(user->ePosition + Normalized(moveDir) * std::min(user->WalkStep(), dis));
    }
    user->AimGun(moveDir);
    if (user->CheckShootCool()) user->StartVolley();
  }

  void WhyChange() override {
    if (dis > user->shootDistance) user->fsm->ChangeState(MonsterShooterState::follow);
  }

 private:
  float dis = 0;
};

}  // namespace MonsterFSM

void GunMonster::Describe(Fields& fields) {
  MonsterSpecies::Describe(fields);
  fields("shooterGun", shooterGun);
  fields("shootDistance", shootDistance);
  fields("shootCoolTimeMax", shootCoolTimeMax);
}

void GunMonster::AddStates() {
  fsm->AddState<Monster_Shooter_Follow>(MonsterShooterState::follow);
  fsm->AddState<Monster_Shooter_Shoot>(MonsterShooterState::shoot);
}

void GunMonster::Recycle() {
  MonsterSpecies::Recycle();
  // A volley cut short would otherwise leave its anger showing on the reused monster.
  SetAngryState(0);
}

void GunMonster::AimGun(Vec2 direction) { shooterGun->node().SetRight(direction); }

// A true result restarts the cooldown at once, so call it just when a shot will follow. The call
// that takes the timer below zero still returns false: from 1 second at 0.4 a frame, three calls
// fail and the fourth succeeds.
bool GunMonster::CheckShootCool() {
  if (shootCoolTimer > 0) {
    shootCoolTimer -= Time::Delta();
    return false;
  }
  shootCoolTimer = shootCoolTimeMax;
  return true;
}

// The cooldown restarts as the volley begins. A volley takes about 0.8 + 0.8 / 3 = 1.07 seconds,
// so a shorter shootCoolTimeMax lets two overlap and both set the anger.
void GunMonster::StartVolley() { StartRoutine(Volley()); }

Routine GunMonster::Volley() {
  float anger = 0;
  for (;;) {
    SetAngryState(anger += Time::Delta());
    if (anger >= kWindUpSeconds) break;
    co_yield NextFrame();
  }
  // The monster may have died during the wind-up.
  if (!isDeath) Fire();
  while (anger > 0) {
    // The last step can pass zero, for example 0.02 - 3 * 0.016 = -0.028, so SetAngryState must
    // accept slightly negative values.
    SetAngryState(anger -= kCalmingRate * Time::Delta());
    co_yield NextFrame();
  }
}

void Monster_Shooter::Describe(Fields& fields) {
  GunMonster::Describe(fields);
  fields("buttleSpeed", buttleSpeed);
}

Vec2 Monster_Shooter::ToTarget() const {
  // Aims at the hero's body centre, whereas Entity::ToPlayer measures to the feet.
  return PlayerController::APlayerController()->bodyCenter->Position() - ePosition;
}

void Monster_Shooter::AimGun(Vec2 direction) {
  GunMonster::AimGun(direction);
  shooterGun->ImgAdjustment(FaceDir() > 0 ? 1 : -1);
}

void Monster_Shooter::Fire() { shooterGun->Shoot(AttackValueNow, buttleSpeed, MonsterBulletType::normalRed); }

void Monster_AroundShooter::Describe(Fields& fields) {
  GunMonster::Describe(fields);
  fields("buttleSpeed", buttleSpeed);
}

void Monster_AroundShooter::Fire() {
  // The shoot clip does not loop, so its callback brings the stride back. KeepRunning would not do
  // so while the monster stays in one state.
  PlayAnime("shoot", false, MonsterAnimationTrack::sustain, [this] { PlayAnime("run", true); });
  shooterGun->Shoot(AttackValueNow, buttleSpeed, MonsterBulletType::spike);
}

// Neither damage nor bullet speed is passed along here, unlike in the other two kinds.
void Monster_Toxin_Spitter::Fire() { shooterGun->ShootToxin(); }
