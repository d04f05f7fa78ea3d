#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/component.h"

// Actions that any thread hands to the main thread, run in order once a frame. Making the component
// touches the scene, so the main thread must ask for the instance before another thread does.
class KXLoop : public Component {
 public:
  static KXLoop* instance();
  static void DispatchMainQueue(std::function<void()> action) { instance()->Enqueue(std::move(action)); }

  void Enqueue(std::function<void()> action);

 protected:
  void Created() override;
  void Destroyed() override;
  void Frame() override;

 private:
  std::recursive_mutex m_AsyncLock_FuncList;  // an action may queue another
  std::deque<std::function<void()>> m_FuncQueue;
};
