// The state machine of monsters and bosses. The owner is a component that implements IGeneralFSM over
// its NAMED_ENUM of states, holds a `std::optional<GeneralFSM<Owner, OwnerState>>` and builds it once:
//
//   fsm.emplace(node());
//   fsm->AddState<Follow>(ChargerState::follow);
//   fsm->ChangeState(ChargerState::follow);
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"

class Animator;

template <class T = void>
class State_FSM;

// A state without an owner. States are Objects, so their handlers and timers end with them.
template <>
class State_FSM<void> : public Object {
 public:
  // Leaves the state, through the machine's ChangeState, when there is a reason to.
  virtual void WhyChange() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnStart() = 0;
  virtual void OnEnd() = 0;
};

template <class T>
class State_FSM : public State_FSM<> {
 public:
  explicit State_FSM(T& _user) : user(&_user) {}

 protected:
  T* const user;
};

// The owner of any machine, for tools.
struct FSMOwner {
  virtual ~FSMOwner() = default;

  std::string_view stateName;  // of the current state
};

template <class Enum>
class IGeneralFSM : public FSMOwner {
 public:
  // Told of every change, before the new state starts.
  virtual void UpdateState(Enum v) = 0;
};

// What a machine knows of its owner's node, whatever its states are.
struct FSMHost {
  explicit FSMHost(Node& v);

  Ref<Node> pointGameobject;
  Ref<Animator> pointAnimator;
};

template <class T, NamedEnum Enum>
class GeneralFSM : public FSMHost {
 public:
  struct NowEnemyState {
    std::optional<Enum> State;
    State_FSM<T>* Act = nullptr;
  };

  explicit GeneralFSM(Node& v) : FSMHost(v), pointIGeneralFSM(v.Get<IGeneralFSM<Enum>>()) {}

  // Throws when the machine already has that state.
  void AddState(Enum state, std::unique_ptr<State_FSM<T>> sabstrat) {
    if (FSMDictionary.contains(state)) {
      Log::Info("{}该状态已经存在", EnumName(state));
      throw std::invalid_argument(fmt::format("the state {} was added twice", EnumName(state)));
    }
    FSMDictionary[state] = owned.emplace_back(std::move(sabstrat)).get();
  }

  // Makes the state from the owner and any further arguments.
  template <class Act, class... Args>
  Act& AddState(Enum state, Args&&... args) {
    AddState(state, std::make_unique<Act>(dynamic_cast<T&>(*pointIGeneralFSM), std::forward<Args>(args)...));
    return static_cast<Act&>(*owned.back());
  }

  void RemoveState(Enum state, const State_FSM<T>* /*sabstrat*/ = nullptr) {
    if (!FSMDictionary.erase(state)) Log::Info("{}未找到该状态", EnumName(state));
  }

  // Changing to the current state ends and starts it again. A state may call this from any operation.
  void ChangeState(Enum state) {
    if (!FSMDictionary.contains(state)) return Log::Info("该状态不存在：{}", EnumName(state));
    if (nowState.State && FSMDictionary.contains(*nowState.State)) FSMDictionary.at(*nowState.State)->OnEnd();
    nowState = {state, FSMDictionary.at(state)};
    pointIGeneralFSM->stateName = EnumName(state);
    pointIGeneralFSM->UpdateState(state);
    nowState.Act->OnStart();
  }

  // One step, from the owner's own. When OnUpdate changes the state, the new one is asked WhyChange.
  void Update() {
    if (!nowState.Act) return;
    nowState.Act->OnUpdate();
    nowState.Act->WhyChange();
  }

  NowEnemyState nowState;

 private:
  Ref<IGeneralFSM<Enum>> pointIGeneralFSM;
  std::map<Enum, State_FSM<T>*> FSMDictionary;
  std::vector<std::unique_ptr<State_FSM<T>>> owned;  // removed states too: one may still be running
};
