#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/world_local.h"

// A few threads, started once, that share a loop over numbered parts with the thread that asks. They
// sleep while there is nothing to do. With no workers (one processor), the asking thread does it all.
class WorkCrew {
 public:
  // Three at most, since the frame's big loops are only a few milliseconds long.
  static constexpr int kMostWorkers = 3;

  // One worker for each processor but the first, up to kMostWorkers.
  WorkCrew();
  explicit WorkCrew(int workers);
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  // The workers and the asking thread.
  int Size() const { return static_cast<int>(workers.size()) + 1; }

  // Calls `task(part)` once for each part in [0, count), on the workers and this thread, and returns
  // when all have finished. The task must not throw. Only one thread at a time may ask.
  template <class Task>
  void ForEach(int count, Task&& task) {
    using Callable = std::remove_reference_t<Task>;
    Run(
        count, [](void* callable, int part) { (*static_cast<Callable*>(callable))(part); }, &task);
  }

 private:
  using Trampoline = void (*)(void*, int);

  void Run(int count, Trampoline trampoline, void* callable);
  void Serve();
  // Takes parts until none is left; `lock` holds the mutex on entry and on return.
  void TakeParts(std::unique_lock<std::mutex>& lock);

  std::mutex mutex;
  std::condition_variable partsAreWaiting;
  std::condition_variable allAreDone;
  Trampoline trampoline = nullptr;
  void* callable = nullptr;
  int partCount = 0;
  int nextPart = 0;
  int unfinished = 0;
  bool stopping = false;
  std::vector<std::thread> workers;
};

inline WorkCrew& TheWorkCrew() { return WorldLocal<WorkCrew>(); }
