/*
 * Steps a routine from an outer coroutine, CallWrapper, which reads the running and paused flags
 * before each step. Run starts that wrapper, while Stop merely sets flags for it to find.
 */
#include "framework/routines/routine_info.h"

#include "framework/helpers/kx_method_ext.h"
#include "framework/routines/routine_ctr.h"

RoutineId RoutineInfo::Run() {
  if (m_Running) return {};
  m_CallFinishEvent = true;
  m_Running = true;
  return RoutineCtr::DoRoutine(CallWrapper(shared_from_this()));
}

void RoutineInfo::Stop(bool callFinishEvent) {
  m_CallFinishEvent = callFinishEvent;
  m_Running = false;
  m_Paused = false;
}

void RoutineInfo::ExecuteToEnd(bool callFinishEvent) {
  // Passing false keeps the wrapper from notifying a second time when it next resumes.
  Stop(false);
  const std::shared_ptr<Routine> routine = m_Routine;
  if (routine) KXMETHODExt::ExecuteToEnd(*routine);
  if (callFinishEvent) onFinished();
  Dispose();
}

Routine RoutineInfo::CallWrapper(std::shared_ptr<RoutineInfo> self) {
  // This share keeps the routine alive when Dispose resets the member during a step.
  const std::shared_ptr<Routine> routine = self->m_Routine;
  while (self->m_Running) {
    if (self->m_Paused) {
      co_yield NextFrame();
    } else if (routine && *routine && routine->Step()) {
      co_yield routine->Waiting();
    } else {
      self->m_Running = false;
    }
  }
  if (self->m_CallFinishEvent) self->onFinished();
  self->Dispose();
}
