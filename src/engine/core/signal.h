#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

// A multicast callback. Handlers run in order of addition, duplicates included, and a dispatch runs
// over the list as it was when it began. A handler whose owner is an Object ends with that owner.
template <class... Args>
class Signal {
 public:
  template <class Owner, class Operation>
  requires std::is_member_function_pointer_v<Operation>
  void Add(Owner* owner, Operation operation) { Append(Bind(owner, operation)); }

  template <class Owner>
  void Add(Owner* owner, std::function<void(Args...)> action) {
    Handler handler = OwnedBy(owner);
    handler.action = std::make_unique<std::function<void(Args...)>>(std::move(action));
    Append(std::move(handler));
  }

  // For a handler that lasts as long as the signal.
  void Add(std::function<void(Args...)> action) { Add(this, std::move(action)); }

  // Takes out the last equal handler, if there is one.
  template <class Owner, class Operation>
  void Remove(Owner* owner, Operation operation) {
    const Handler wanted = Bind(owner, operation);
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
      if (handler->IsListed() && handler->SameAs(wanted)) return Retire(*handler);
    }
  }

  template <class Owner>
  void RemoveAll(Owner* owner) {
    const void* identity = OwnedBy(owner).owner;
    for (Handler& handler : handlers) {
      if (handler.IsListed() && handler.owner == identity) Retire(handler);
    }
  }

  void Clear() {
    for (Handler& handler : handlers) {
      if (handler.IsListed()) Retire(handler);
    }
  }

  size_t Count() const {
    size_t count = 0;
    for (const Handler& handler : handlers) count += handler.IsListed();
    return count;
  }

  bool IsEmpty() const {
    for (const Handler& handler : handlers) {
      if (handler.IsListed()) return false;
    }
    return true;
  }

  // An exception from a handler ends the dispatch and reaches the caller.
  void operator()(Args... args) {
    Dispatch([](auto&& call) { call(); }, args...);
  }

  // The same, with each call passed through `wrap`, which may catch what it throws.
  template <class Wrap>
  void Dispatch(Wrap&& wrap, Args... args) {
    const DispatchScope scope(*this);
    const uint64_t retiredBefore = retiredCount;
    for (size_t i = 0, count = handlers.size(); i < count; ++i) {
      const Handler& handler = handlers[i];
      if (handler.HasLostOwner()) {
        needsSweep = true;
      } else if (!handler.retiredAs || handler.retiredAs > retiredBefore) {
        wrap([&] { handler.action ? (*handler.action)(args...) : handler.invoke(handler, args...); });
      }
    }
  }

 private:
  // Member functions are stored in place, so listening and leaving allocate nothing.
  struct Handler {
    const void* owner = nullptr;  // the complete object, whichever base it was named through
    Lifeline life;
    void* receiver = nullptr;
    void (*invoke)(const Handler&, Args...) = nullptr;
    char operation[2 * sizeof(void*)] = {};
    std::unique_ptr<std::function<void(Args...)>> action;
    uint64_t retiredAs = 0;  // 0 while listed, else its number among the removals

    bool HasLostOwner() const { return life.IsSet() && !life.IsAlive(); }
    bool IsListed() const { return !retiredAs && !HasLostOwner(); }
    bool SameAs(const Handler& other) const {
      return owner == other.owner && std::memcmp(operation, other.operation, sizeof operation) == 0;
    }
  };

  struct DispatchScope {
    explicit DispatchScope(Signal& signal) : signal(signal) { ++signal.depth; }
    ~DispatchScope() {
      if (--signal.depth == 0 && signal.needsSweep) signal.Sweep();
    }
    Signal& signal;
  };

  template <class Owner>
  static Handler OwnedBy(Owner* owner) {
    Handler handler;
    handler.owner = owner;
    if constexpr (std::is_polymorphic_v<Owner>) {
      handler.owner = dynamic_cast<const void*>(owner);
      if (auto* object = dynamic_cast<const Object*>(owner)) handler.life = object->Life();
    }
    return handler;
  }

  template <class Owner, class Operation>
  static Handler Bind(Owner* owner, Operation operation) {
    static_assert(sizeof operation <= sizeof(Handler::operation));
    Handler handler = OwnedBy(owner);
    handler.receiver = owner;
    std::memcpy(handler.operation, &operation, sizeof operation);
    handler.invoke = [](const Handler& self, Args... args) {
      Operation stored;
      std::memcpy(&stored, self.operation, sizeof stored);
      (static_cast<Owner*>(self.receiver)->*stored)(args...);
    };
    return handler;
  }

  void Append(Handler handler) {
    if (depth == 0 && handlers.size() == handlers.capacity()) Sweep();
    handlers.push_back(std::move(handler));
  }

  void Retire(Handler& handler) {
    handler.retiredAs = ++retiredCount;
    needsSweep = true;
  }

  void Sweep() {
    std::erase_if(handlers, [](const Handler& handler) { return !handler.IsListed(); });
    needsSweep = false;
  }

  std::vector<Handler> handlers;
  uint64_t retiredCount = 0;
  int depth = 0;
  bool needsSweep = false;
};
