/*
 * Drives a monster that chases the hero, winds up when near, then dashes along a fixed line and
 * rests. Control passes from follow to readyForCharge to charging and back; the walk step itself
 * starts the wind-up, and the two later states time or measure their own end. They share
 * chargeCoolTime, which the end of a charge fills, the follow state counts down and the walk step
 * tests. A hero who gets far enough away during the wind-up sends it back to follow without that
 * rest.
 */
#include "monsters/kinds/monster_charger.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "monsters/monster_animation.h"

REGISTER_COMPONENT(Monster_Charger);
REGISTER_COMPONENT(Monster_ChargeSelfBomber);

using namespace MonsterFSM;

namespace {

// Both in trigger distances.
constexpr float kEscapeDistance = 1.5f;
// With a trigger distance of 3, the charge ends once it has covered more than 6, and the wind-up
// is given up beyond 4.5.
constexpr float kChargeLength = 2;

void PlayOverlay(MonsterBase& monster, std::string_view clip) {
  monster.PlayAnime(clip, false, MonsterAnimationTrack::cover1, {});
}

}  // namespace

namespace MonsterFSM {

class Monster_Charger_Follow : public FollowState<Monster_Charger> {
 public:
  using FollowState::FollowState;

  void OnUpdate() override {
    FollowState::OnUpdate();
    // Counts on even while the monster is locked, and may go below zero, which reads as rested.
    user->chargeCoolTime -= Time::Delta();
  }
};

class Monster_Charger_ReadyForCharge : public MonsterState<Monster_Charger> {
 public:
  using MonsterState::MonsterState;

  void OnStart() override {
    timer = user->chargeWaitTime;
    PlayOverlay(*user, "charge_01");
  }

  void OnUpdate() override { user->FacingCorrection(false); }

  void WhyChange() override {
    // A lock stops the timer too, so the wind-up resumes where it stood.
    if (user->moveLimit > 0) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    const bool gotAway = Length(user->ToPlayer()) > kEscapeDistance * user->triggerChargeDistance;
    user->fsm->ChangeState(gotAway ? MonsterChargerState::follow : MonsterChargerState::charging);
  }

  void OnEnd() override { PlayOverlay(*user, "Null"); }

 private:
  float timer = 0;
};

class Monster_Charger_Charging : public MonsterState<Monster_Charger> {
 public:
  using MonsterState::MonsterState;

  void OnStart() override {
    // Fixed for the whole charge, so a hero who steps aside is not followed.
    moveDir = Normalized(user->ToPlayer());
    moveDistance = 0;
    // A solid body would be stopped by the hero and the crowd. Weapons still hit a trigger.
    user->collider2s->isTrigger = true;
    PlayOverlay(*user, "charge_02");
  }

  void OnUpdate() override {
    if (user->moveLimit > 0) return;
    const float step = user->chargeSpeed * user->MoveSpeedMultiValue * Time::Delta();
    user->SetEPosition(user->ePosition + moveDir * step);
    moveDistance += step;
    // One that starts exactly on the hero has no direction.
    if (moveDistance > kChargeLength * user->triggerChargeDistance || moveDir == Vec2(0)) {
      user->fsm->ChangeState(MonsterChargerState::follow);
    }
  }

  void OnEnd() override {
    user->chargeCoolTime = user->maxChargeCoolTime;
    user->collider2s->isTrigger = false;
    PlayOverlay(*user, "Null");
  }

 private:
  Vec2 moveDir{0};
  float moveDistance = 0;
};

}  // namespace MonsterFSM

void Monster_Charger::Describe(Fields& fields) {
  MonsterSpecies::Describe(fields);
  fields("triggerChargeDistance", triggerChargeDistance);
  fields("chargeWaitTime", chargeWaitTime);
  fields("chargeSpeed", chargeSpeed);
  fields("maxChargeCoolTime", maxChargeCoolTime);
}

void Monster_Charger::AddStates() {
  fsm->AddState<Monster_Charger_Follow>(MonsterChargerState::follow);
  fsm->AddState<Monster_Charger_Charging>(MonsterChargerState::charging);
  fsm->AddState<Monster_Charger_ReadyForCharge>(MonsterChargerState::readyForCharge);
}

void Monster_Charger::Recycle() {
  MonsterSpecies::Recycle();
  fsm->ChangeState(MonsterChargerState::follow);
  // Comes after the state change, because leaving a charge sets the full rest.
  chargeCoolTime = 0;
}

void Monster_Charger::NormalMonsterMove() {
  // The rest is spent standing still, since this skips the walk as well as the wind-up.
  if (moveLimit > 0 || chargeCoolTime > 0) return;
  if (IsPlayerWithin(triggerChargeDistance)) return fsm->ChangeState(MonsterChargerState::readyForCharge);
  MonsterSpecies::NormalMonsterMove();
}
