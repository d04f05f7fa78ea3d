#pragma once

#include <optional>

#include "framework/core/general_fsm.h"
#include "monsters/bosses/boss_base.h"

// The skeleton of the five bosses: skills with cooldowns, and a state machine whose follow state picks among
// them. Both stand still while the boss is dead, and a reused boss starts in `follow`.
template <class Kind, NamedEnum StateEnum, class Loader>
class StateMachineBoss : public BossBase, public IGeneralFSM<StateEnum> {
 public:
  using State = StateEnum;

  void mUpdate() override {
    dis = Length(ToPlayer());
    BossSkill.Update();
    fsm->Update();
  }

  void Recycle() override {
    BossBase::Recycle();
    PrepareForFight();
    if (fsm) fsm->ChangeState(State::follow);
  }

  void UpdateState(State v) override { nowState = v; }
  std::string_view StateName() const override { return EnumName(nowState); }

  std::optional<GeneralFSM<Kind, State>> fsm;
  State nowState = State::none;
  Loader BossSkill;
  float dis = 0;  // units to the hero

 protected:
  void Created() override {
    BossBase::Created();
    IsBoss = true;
    SetUp();
    bodyDeadAction.Add(this, &StateMachineBoss::StopAttacks);
    BossSkill.Refresh();
    Recycle();

    fsm.emplace(node());
    AddStates();
    fsm->ChangeState(State::follow);
  }

  template <class Record>
  void TakeOver(const Record& record) {
    data_config = &record.monsterBaseData;
    BossSkill.OnInit();
    BossSkill.SetData(record.BossSkill);
    id = record.id;
  }

  // Once: takes over the kind's record and readies the boss's own objects.
  virtual void SetUp() = 0;
  virtual void AddStates() = 0;
  // Before every life, the first included.
  virtual void PrepareForFight() {}
  // At every death: nothing dead may hurt the hero.
  virtual void StopAttacks() {}
};
