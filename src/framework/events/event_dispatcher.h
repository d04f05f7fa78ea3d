#pragma once

#include "framework/core/scene_singleton.h"
#include "framework/events/event_controller.h"

// The game's one EventController:
//
//   EventDispatcher::Instance()->AddEvent(EventNameDataBase::WaveStart, this, &Spawner::OnWaveStart);
//   EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::WaveStart);
class EventDispatcher : public SceneSingleton<EventDispatcher> {
 public:
  // The action is a member function of the owner, or a lambda that ends with it.
  template <class Owner, class Action>
  void AddEvent(EventNameDataBase _eventName, Owner* owner, Action _action) {
    ec.AddEvent(_eventName, owner, std::move(_action));
  }

  template <class Owner, class Operation>
  void RemoveEvent(EventNameDataBase _eventName, Owner* owner, Operation _action) {
    ec.RemoveEvent(_eventName, owner, _action);
  }

  template <class... Args>
  void TriggerEvent(EventNameDataBase _eventName, const Args&... args) {
    ec.TriggerEvent(_eventName, args...);
  }

  EventController ec;

 protected:
  void OnInit() override {}
};
