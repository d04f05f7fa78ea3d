#pragma once

#include <optional>

#include "framework/core/general_fsm.h"
#include "monsters/monster_species.h"

// The base of the kinds that run a state machine. Their states do the facing and the moving; the machine
// stands still once the monster is dead.
template <class Kind, NamedEnum State>
class StateMachineMonster : public MonsterSpecies, public IGeneralFSM<State> {
 public:
  void mUpdate() override {
    MonsterSpecies::mUpdate();
    fsm->Update();
  }

  std::optional<GeneralFSM<Kind, State>> fsm;

 protected:
  void Created() override {
    MonsterSpecies::Created();
    fsm.emplace(node());
    AddStates();
    fsm->ChangeState(State::follow);
  }

  virtual void AddStates() = 0;
};

namespace MonsterFSM {

// A state that overrides only what it needs.
template <class Kind>
class MonsterState : public State_FSM<Kind> {
 public:
  using State_FSM<Kind>::State_FSM;

  void WhyChange() override {}
  void OnUpdate() override {}
  void OnStart() override {}
  void OnEnd() override {}
};

// Runs after the hero, by the kind's own move step.
template <class Kind>
class FollowState : public MonsterState<Kind> {
 public:
  using MonsterState<Kind>::MonsterState;

  void OnStart() override { this->user->PlayAnime("run", true); }
  void OnUpdate() override {
    this->user->FacingCorrection(false);
    this->user->NormalMonsterMove();
  }
};

}  // namespace MonsterFSM
