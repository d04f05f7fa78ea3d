// The states that the bosses share: following, the two halves of a charge, and a skill that takes a fixed
// time.
#pragma once

#include <optional>
#include <string_view>

#include "battle/player/player_controller.h"
#include "engine/time/time.h"
#include "monsters/bosses/boss_skills.h"
#include "monsters/kinds/state_machine_monster.h"

template <class Kind>
class BossState : public MonsterFSM::MonsterState<Kind> {
 public:
  using MonsterFSM::MonsterState<Kind>::MonsterState;

 protected:
  using State = typename Kind::State;

  void ChangeState(State state) { this->user->fsm->ChangeState(state); }
  bool IsHeld() const { return this->user->moveLimit > 0; }
};

// Faces the hero and starts the state that it chooses; without one, it moves.
template <class Kind>
class Boss_Follow : public BossState<Kind> {
 public:
  using BossState<Kind>::BossState;

  void OnStart() override { this->user->PlayAnime("run", true); }
  void OnUpdate() override {
    this->user->FacingCorrection(false);
    Decide();
  }

 protected:
  using Choice = std::optional<typename Kind::State>;

  virtual Choice Choose() const = 0;
  virtual void Move() { this->user->Walk(1); }

  void Decide() {
    if (!PlayerController::APlayerController() || this->IsHeld()) return;
    const Choice next = Choose();
    next ? this->ChangeState(*next) : Move();
  }

  bool IsReady(const Boss_SkillBase& skill) const { return skill.IsCanBeTrigger(this->user->dis, 0, 0); }
  // The only test that heeds a skill's life threshold.
  bool IsReadyAtThisLife(const Boss_SkillBase& skill) const {
    return skill.IsCanBeTrigger(this->user->dis, this->user->LifeRatio(), 0);
  }
};

// The second of warning before a charge.
template <class Kind>
class Boss_ChargeReady : public BossState<Kind> {
 public:
  explicit Boss_ChargeReady(Kind& boss, std::string_view _clip = "charge_01")
      : BossState<Kind>(boss), clip(_clip) {}

  void OnStart() override {
    this->user->PlayAnime(clip, true);
    timer = kSeconds;
  }
  void OnUpdate() override { this->user->FacingCorrection(false); }
  void WhyChange() override {
    if (this->IsHeld()) return;
    timer -= Time::Delta();
    if (timer <= 0) this->ChangeState(Kind::State::charging);
  }

 private:
  static constexpr float kSeconds = 1;

  std::string_view clip;
  float timer = 0;
};

// A straight run at where the hero stood when it began.
template <class Kind>
class Boss_Charging : public BossState<Kind> {
 public:
  Boss_Charging(Kind& boss, Skill_Charge& _skill, std::string_view _clip = "charge_02")
      : BossState<Kind>(boss), skill(_skill), clip(_clip) {}

  void OnStart() override {
    this->user->PlayAnime(clip, true);
    const Vec2 way = this->user->ToPlayer();
    moveDir = Normalized(way);
    moveDistanceMax = Length(way) * (static_cast<float>(skill.chargeDisPercent) * 0.01f);
    moveDistance = 0;
    if (moveDir == Vec2(0)) this->ChangeState(Kind::State::follow);
  }

  void OnUpdate() override {
    if (this->IsHeld()) return;
    Kind& boss = *this->user;
    const float step = static_cast<float>(skill.chargeSpeed) * boss.MoveSpeedMultiValue * Time::Delta();
    boss.SetEPosition(boss.ePosition + moveDir * step);
    moveDistance += step;
    if (moveDistance > moveDistanceMax) this->ChangeState(Kind::State::follow);
  }

  void OnEnd() override { skill.ResetCoolTime(); }

 private:
  Skill_Charge& skill;
  std::string_view clip;
  Vec2 moveDir{0};
  float moveDistanceMax = 0;
  float moveDistance = 0;
};

// Casts a skill at once and stands through its clip. The cooldown starts when the state ends; what was cast
// may outlast it.
template <class Kind, class Skill>
class Boss_TimedSkill : public BossState<Kind> {
 public:
  struct Timing {
    std::string_view clip;
    bool loops = false;
    float seconds = 1;
    typename Kind::State next = Kind::State::follow;
  };

  Boss_TimedSkill(Kind& boss, Skill& _skill, Timing _timing)
      : BossState<Kind>(boss), skill(_skill), timing(_timing) {}

  void OnStart() override {
    this->user->PlayAnime(timing.clip, timing.loops);
    timer = timing.seconds;
    Cast();
  }
  void WhyChange() override {
    timer -= Time::Delta();
    if (timer <= 0) this->ChangeState(timing.next);
  }
  void OnEnd() override { skill.ResetCoolTime(); }

 protected:
  virtual void Cast() = 0;

  Skill& skill;

 private:
  Timing timing;
  float timer = 0;
};
