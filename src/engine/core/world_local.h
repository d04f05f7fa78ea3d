// Storage for what a game would otherwise keep in statics. It ends with the world, so a test can boot
// the game, quit it and boot it again.
//
// The engine's world-owned objects are reached in one way: a function beside the class, named for it,
// such as TheScene(), ThePhysics() or TheLayers(). The game's managers and hubs are reached through a
// static of their own class (Instance(), Get()). WorldLocal<T>() itself is written only in those
// functions, and in a source file whose own private state it holds.
#pragma once

#include <atomic>

struct WorldLocalSlot {
  std::atomic<void*> value = nullptr;

  // Makes the value unless another thread just has.
  void* Fill(void* (*make)(), void (*destroy)(void*));
  // Destroys all values, newest first.
  static void ClearAll();
};

// The world's one T, made on first use. Safe to call from any thread.
template <class T>
T& WorldLocal() {
  static constinit WorldLocalSlot slot;
  void* value = slot.value.load(std::memory_order_acquire);
  if (!value) [[unlikely]] {
    value = slot.Fill([]() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
  }
  return *static_cast<T*>(value);
}
