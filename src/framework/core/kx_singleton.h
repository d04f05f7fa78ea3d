#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/world_local.h"

// The base of managers that need no node: `class Foo : public KXSingleton<Foo>`, reached with
// `Foo::Instance()->Bar()`. The first Instance makes it, from any thread; it ends with the world.
template <class T>
class KXSingleton {
 public:
  KXSingleton() = default;
  KXSingleton(const KXSingleton&) = delete;
  KXSingleton& operator=(const KXSingleton&) = delete;
  virtual ~KXSingleton() = default;

  static T* Instance() {
    if (T* existing = InstanceNotAutoCreate()) return existing;

    Slot& slot = WorldLocal<Slot>();
    const std::lock_guard creating(slot._lock);
    if (!slot.owned) {
      slot.owned = std::make_unique<T>();
      // Published first, so that OnInit may itself ask for the instance.
      slot._instance.store(slot.owned.get(), std::memory_order_release);
      slot.owned->Init();
    }
    return slot.owned.get();
  }

  static T* InstanceNotAutoCreate() { return WorldLocal<Slot>()._instance.load(std::memory_order_acquire); }

  // Runs OnInit, at most once.
  void Init() {
    if (!std::exchange(_IsSingletonInit, true)) OnInit();
  }

 protected:
  virtual void OnInit() {}

 private:
  struct Slot {
    std::atomic<T*> _instance = nullptr;
    std::mutex _lock;
    std::unique_ptr<T> owned;
  };

  bool _IsSingletonInit = false;
};
