/*
 * Runs a monster that walks into range, lets its laser aim and fire, and then keeps its distance.
 * The aiming state hands the laser its target, timings, attack value and a callback; that
 * callback, not a check each frame, measures the hero's distance and picks the next state. Leaving
 * the aiming state turns the laser off, and so does the death signal, which also covers a
 * kill-all, where OnDeath is not what runs.
 */
#include "monsters/kinds/monster_laster_shooter.h"

#include "battle/player/player_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "monsters/projectiles/laster.h"

REGISTER_COMPONENT(Monster_LasterShooter);

using namespace MonsterFSM;

namespace MonsterFSM {

class Monster_LasterShooter_Follow : public FollowState<Monster_LasterShooter> {
 public:
  using FollowState::FollowState;

  void WhyChange() override {
    if (user->IsPlayerWithin(user->shootDis)) user->fsm->ChangeState(Monster_LasterShooterState::aimAndShoot);
  }
};

class Monster_LasterShooter_AimAndShoot : public MonsterState<Monster_LasterShooter> {
 public:
  using MonsterState::MonsterState;

  void OnStart() override {
    Node& target = *PlayerController::APlayerController()->bodyCenter;
    user->laster->SetData(
        target, [this] { ShootCallBack(); }, user->aimShootTime, user->readyWaitTime, user->AttackValueNow);
    user->laster->TurnOn();
  }

  void OnUpdate() override {
    user->FacingCorrection(false);
    // A locked monster does not turn, so the laser's picture is left as it is.
    if (user->moveLimit <= 0) user->laster->ImgAdjustment(user->FaceDir() > 0 ? 1 : -1);
  }

  void OnEnd() override { user->laster->TurnOff(); }

 private:
  // Without a hero it goes by the distance that it last saw.
  void ShootCallBack() {
    if (PlayerController::APlayerController()) dis = Length(user->ToPlayer());
    // With runAwayDis 3 and shootDis 8, a distance of 2 leads to a retreat and 8 to the chase,
    // while 5 keeps it in this state.
    if (dis <= user->runAwayDis) user->fsm->ChangeState(Monster_LasterShooterState::runAway);
    if (dis >= user->shootDis) user->fsm->ChangeState(Monster_LasterShooterState::follow);
  }

  float dis = 0;
};

// Backs away, still facing the hero.
class Monster_LasterShooter_RunAway : public FollowState<Monster_LasterShooter> {
 public:
  using FollowState::FollowState;

  void OnUpdate() override {
    user->FacingCorrection(false);
    if (user->moveLimit > 0) return;
    const Vec2 moveDir = user->ToPlayer();
    dis = Length(moveDir);
    // With the hero at an offset of (3, 4) the distance is 5, so a step of 0.1 moves it by (-0.06,
    // -0.08).
    user->mRigidbody2D->MoveTo(user->ePosition - Normalized(moveDir) * std::min(user->WalkStep(), dis));
  }

  void WhyChange() override {
    // While it is locked, this goes by the last distance measured.
    if (dis > user->runAwayDis) user->fsm->ChangeState(Monster_LasterShooterState::aimAndShoot);
  }

 private:
  float dis = 0;
};

}  // namespace MonsterFSM

void Monster_LasterShooter::Describe(Fields& fields) {
  MonsterSpecies::Describe(fields);
  fields("shootDis", shootDis);
  fields("runAwayDis", runAwayDis);
  fields("laster", laster);
  fields("aimShootTime", aimShootTime);
  fields("readyWaitTime", readyWaitTime);
}

void Monster_LasterShooter::Created() {
  StateMachineMonster::Created();
  laster->TurnOff();
  bodyDeadAction.Add(laster.Get(), &Laster::TurnOff);
}

void Monster_LasterShooter::AddStates() {
  fsm->AddState<Monster_LasterShooter_Follow>(Monster_LasterShooterState::follow);
  fsm->AddState<Monster_LasterShooter_AimAndShoot>(Monster_LasterShooterState::aimAndShoot);
  fsm->AddState<Monster_LasterShooter_RunAway>(Monster_LasterShooterState::runAway);
}

void Monster_LasterShooter::OnDeath(const AttackDataRuntime& attackData) {
  MonsterSpecies::OnDeath(attackData);
  // Leaves the aiming state here, since the machine is no longer updated once the monster is dead.
  fsm->ChangeState(Monster_LasterShooterState::follow);
}

void Monster_LasterShooter::Recycle() {
  MonsterSpecies::Recycle();
  fsm->ChangeState(Monster_LasterShooterState::follow);
}
