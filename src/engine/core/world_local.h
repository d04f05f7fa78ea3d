// Storage for what a game would otherwise keep in statics. It ends with the world, so a test can boot
// the game, quit it and boot it again.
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
