/*
 * Guards the list of waiting actions with a mutex that is released before they run.
 */
#include "engine/core/main_thread.h"

#include "engine/core/errors.h"
#include "engine/core/world_local.h"

void MainThreadQueue::Post(std::function<void()> action) {
  auto& queue = TheMainThreadQueue();
  const std::lock_guard lock(queue.mutex);
  if (action) queue.waiting.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex);
    // Taking the whole list lets an action call Post without deadlock; what it posts waits for the
    // next Drain.
    due.swap(waiting);
  }
  for (const auto& action : due) Guarded(action);
}
