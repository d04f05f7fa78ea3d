/*
 * Keeps a queue of actions that other threads fill under a lock and Frame drains. The component is
 * found through an atomic pointer that Created sets and Destroyed clears.
 */
#include "framework/routines/kx_loop.h"

#include <atomic>

#include "engine/scene/scene.h"

REGISTER_COMPONENT(KXLoop);

namespace {

struct SharedLoop {
  std::atomic<KXLoop*> m_Instance = nullptr;  // no Ref, which only the main thread may test
  std::mutex m_AsyncLock_Instance;
};

}  // namespace

KXLoop* KXLoop::instance() {
  SharedLoop& shared = WorldLocal<SharedLoop>();
  if (!shared.m_Instance) {
    const std::lock_guard creating(shared.m_AsyncLock_Instance);
    if (!shared.m_Instance) shared.m_Instance = TheScene().FindActive<KXLoop>();
    // Add's result is not stored here: the return below relies on Created having set the pointer.
    if (!shared.m_Instance) Node::Create("[MainLoop]").Add<KXLoop>();
  }
  return shared.m_Instance;
}

void KXLoop::Enqueue(std::function<void()> action) {
  if (!action) return;
  const std::lock_guard lock(m_AsyncLock_FuncList);
  m_FuncQueue.push_back(std::move(action));
}

void KXLoop::Created() {
  node().MakePersistent();
  WorldLocal<SharedLoop>().m_Instance = this;
}

void KXLoop::Destroyed() {
  KXLoop* self = this;
  // Clears the pointer only while it still names this component, so a newer instance stays
  // registered.
  WorldLocal<SharedLoop>().m_Instance.compare_exchange_strong(self, nullptr);
}

void KXLoop::Frame() {
  const std::lock_guard lock(m_AsyncLock_FuncList);
  while (!m_FuncQueue.empty()) {
    // Taken off the queue before the call, since the action may push to the same deque.
    const std::function<void()> action = std::move(m_FuncQueue.front());
    m_FuncQueue.pop_front();
    action();
  }
}
