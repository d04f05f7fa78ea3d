#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/time/routine.h"

// A routine that can be paused, stopped or rushed, and that tells when it ends. It is held by a
// shared_ptr, so that it runs on when its maker lets go of it.
class RoutineInfo : public std::enable_shared_from_this<RoutineInfo> {
 public:
  explicit RoutineInfo(Routine routine) : m_Routine(std::make_shared<Routine>(std::move(routine))) {}

  bool isRunning() const { return m_Running; }
  bool isPaused() const { return m_Paused; }

  // Names no routine when it is already running.
  RoutineId Run();
  void Pause() { m_Paused = true; }
  void Unpause() { m_Paused = false; }
  // Takes effect, and notifies, at the routine's next step.
  void Stop(bool callFinishEvent);
  // Runs the rest at once, skipping every wait.
  void ExecuteToEnd(bool callFinishEvent);
  void Dispose() { m_Routine.reset(); }

  Signal<> onFinished;

 private:
  static Routine CallWrapper(std::shared_ptr<RoutineInfo> self);

  std::shared_ptr<Routine> m_Routine;  // shared with whoever is stepping it
  bool m_Running = false;
  bool m_Paused = false;
  bool m_CallFinishEvent = false;
};
