#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/core/kx_singleton.h"
#include "framework/events/kx_event.h"

// Delivers messages by type: to the local listeners, then to the global ones, each highest priority
// first. Global listeners cannot be removed. `AddListener("Saved", {this, &Hud::OnSaved}, 0)`.
class KXCenter : public KXSingleton<KXCenter> {
 public:
  // An operation of an object. It tests false when it is empty or the object is gone.
  class Handler {
   public:
    Handler() = default;
    template <std::derived_from<Object> Owner>
    Handler(Owner* owner, void (std::type_identity_t<Owner>::*operation)(KXEvent&))
        : owner(owner), operation(static_cast<Operation>(operation)) {}

    explicit operator bool() const { return owner && operation; }
    void operator()(KXEvent& message) const { (*owner.*operation)(message); }
    bool operator==(const Handler&) const = default;

   private:
    using Operation = void (Object::*)(KXEvent&);

    Ref<Object> owner;
    Operation operation = nullptr;
  };

  struct ListenerInfo {
    void Clear() { *this = {}; }

    Handler dispachEvent;
    int priority = -1;
  };

  // Shared with the dispatches under way, which skip an entry once it is cleared.
  using Listeners = std::vector<std::shared_ptr<ListenerInfo>>;

  // A handler that is already listed keeps its place.
  void AddListener(const std::string& messageType, const Handler& dispachEvent, int priority = 0);
  void AddGlobalListener(const std::string& messageType, const Handler& dispachEvent, int priority = 0);
  void RemoveListener(const std::string& messageType, const Handler& dispachEvent);
  void RemoveAllListener();

  void SendMessage(KXEvent* message);
  void DoMessageDispatcher(const std::string& messageType, KXEvent& message);

  // Behind those of the same priority.
  static void InsertSortByPriority(Listeners& list, std::shared_ptr<ListenerInfo> item);

 private:
  using Table = std::map<std::string, Listeners>;

  static void Add(Table& table, const std::string& messageType, const Handler& dispachEvent, int priority);
  static void Deliver(const Table& table, const std::string& messageType, KXEvent& message);

  Table m_DicMessageEvents;
  Table m_DicGlobalMessageEvents;
};
