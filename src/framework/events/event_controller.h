#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/enum_names.h"
#include "engine/core/errors.h"
#include "engine/core/signal.h"

NAMED_ENUM(EventNameDataBase, Panel_Game_SetTimeText, Panel_Game_SetWaveText, Panel_Message_ShowHurtValue,
           Panel_Message_ShowHurtValue_Custom, Panel_Message_ShowHurtValue_Custom_String, Item_Goods_Gather,
           AllObjectRecycle, WaveStart, WaveEnd, LevelStart, LevelEnd, upGrade);

// Handler chains by event id. A chain's signature is that of its handlers, and a trigger must pass
// exactly those types (a float is no int); every text travels as a std::string_view. A handler ends
// with its owner, and one that throws does not stop the others.
class EventController {
 public:
  // Adding and removing throw std::bad_cast when the id has handlers of another signature.
  template <class Owner, class Base, class... Args>
  void AddEvent(EventNameDataBase eventName, Owner* owner, void (Base::*operation)(Args...)) {
    ChainFor<Payload<Args>...>(eventName).Add(owner, operation);
  }

  template <class Owner, class Action>
  requires std::is_class_v<Action>
  void AddEvent(EventNameDataBase eventName, Owner* owner, Action action) {
    AddAction(eventName, owner, std::function(std::move(action)));
  }

  template <class Owner, class Base, class... Args>
  void RemoveEvent(EventNameDataBase eventName, Owner* owner, void (Base::*operation)(Args...)) {
    if (eventDic.contains(eventName)) ChainFor<Payload<Args>...>(eventName).Remove(owner, operation);
  }

  template <class... Args>
  void TriggerEvent(EventNameDataBase eventName, const Args&... args) {
    const auto entry = eventDic.find(eventName);
    if (entry == eventDic.end() || entry->second->IsEmpty()) return;
    // Shared, since a handler may empty the chain and have it replaced by one of another signature.
    const auto chain = std::dynamic_pointer_cast<Chain<Payload<Args>...>>(entry->second);
    if (!chain) return ReportMismatch(eventName);
    chain->handlers.Dispatch([](auto&& call) { Guarded(call); }, args...);
  }

  // Of every id together, for finding listeners that outlive their use.
  size_t ListenerCount() const {
    size_t count = 0;
    for (const auto& [eventName, chain] : eventDic) count += chain->Count();
    return count;
  }

 private:
  template <class T>
  using Payload = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string_view,
                                     std::remove_cvref_t<T>>;

  struct AnyChain {
    virtual ~AnyChain() = default;
    virtual bool IsEmpty() const = 0;
    virtual size_t Count() const = 0;
  };

  template <class... Args>
  struct Chain final : AnyChain {
    bool IsEmpty() const override { return handlers.IsEmpty(); }
    size_t Count() const override { return handlers.Count(); }
    Signal<Args...> handlers;
  };

  template <class... Args>
  Signal<Args...>& ChainFor(EventNameDataBase eventName) {
    std::shared_ptr<AnyChain>& chain = eventDic[eventName];
    if (!dynamic_cast<Chain<Args...>*>(chain.get())) {
      if (chain && !chain->IsEmpty()) throw std::bad_cast();
      chain = std::make_shared<Chain<Args...>>();
    }
    return static_cast<Chain<Args...>&>(*chain).handlers;
  }

  template <class Owner, class... Args>
  void AddAction(EventNameDataBase eventName, Owner* owner, std::function<void(Args...)> action) {
    auto& chain = ChainFor<Payload<Args>...>(eventName);
    if (action) chain.Add(owner, std::move(action));
  }

  static void ReportMismatch(EventNameDataBase eventName);

  std::map<EventNameDataBase, std::shared_ptr<AnyChain>> eventDic;
};
