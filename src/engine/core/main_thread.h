#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/world_local.h"

// Work that any thread hands to the main thread. It runs, in order, at the start of the next frame.
class MainThreadQueue {
 public:
  static void Post(std::function<void()> action);

  void Drain();

 private:
  std::mutex mutex;
  std::vector<std::function<void()>> waiting;
};

inline MainThreadQueue& TheMainThreadQueue() { return WorldLocal<MainThreadQueue>(); }
