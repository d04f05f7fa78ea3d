/*
 * Shares one job's numbered parts between sleeping threads and the thread that asks. Run publishes
 * the job under the mutex and wakes the workers; they and the caller then claim indices in
 * TakeParts, running each part with the mutex released. Run waits for the unfinished count to
 * reach zero, so the callable may live on the caller's stack.
 */
#include "engine/core/work_crew.h"

#include <algorithm>

namespace {

int WorkersForThisMachine() {
  const int processors = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(processors - 1, 0, WorkCrew::kMostWorkers);
}

}  // namespace

WorkCrew::WorkCrew() : WorkCrew(WorkersForThisMachine()) {}

// Serve may start at once, which works because `workers` is declared last, after the mutex and the
// fields that Serve reads.
WorkCrew::WorkCrew(int workers) {
  for (int i = 0; i < std::min(workers, kMostWorkers); ++i) this->workers.emplace_back([this] { Serve(); });
}

WorkCrew::~WorkCrew() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  partsAreWaiting.notify_all();
  for (std::thread& worker : workers) worker.join();
}

void WorkCrew::Run(int count, Trampoline function, void* argument) {
  if (workers.empty() || count <= 1) {
    for (int part = 0; part < count; ++part) function(argument, part);
    return;
  }
  std::unique_lock lock(mutex);
  trampoline = function;
  callable = argument;
  partCount = count;
  nextPart = 0;
  // Kept apart from nextPart, since every part may be claimed while some still run.
  unfinished = count;
  partsAreWaiting.notify_all();
  TakeParts(lock);
  allAreDone.wait(lock, [&] { return unfinished == 0; });
  partCount = nextPart = 0;
}

void WorkCrew::Serve() {
  std::unique_lock lock(mutex);
  while (true) {
    partsAreWaiting.wait(lock, [&] { return stopping || nextPart < partCount; });
    if (stopping) return;
    TakeParts(lock);
  }
}

void WorkCrew::TakeParts(std::unique_lock<std::mutex>& lock) {
  while (nextPart < partCount) {
    const int part = nextPart++;
    const Trampoline function = trampoline;
    void* argument = callable;
    lock.unlock();
    function(argument, part);
    lock.lock();
    if (--unfinished == 0) allAreDone.notify_all();
  }
}
