/*
 * Wraps a delay and an action in a routine with a single wait and starts it on the singleton
 * through DoRoutine.
 */
#include "framework/routines/routine_ctr.h"

#include "framework/routines/routine_info.h"

REGISTER_COMPONENT(RoutineCtr);

// Both parameters are taken by value, because the coroutine frame uses them after the caller has
// returned.
Routine CallAfter(Wait wait, std::function<void()> action) {
  co_yield wait;
  if (action) action();
}

void RoutineCtr::DelayDoAction(float delay, std::function<void()> action) {
  DelayDoAction(delay, false, std::move(action));
}

void RoutineCtr::DelayDoAction(float delay, bool realtime, std::function<void()> action) {
  // A negative delay counts as none: -2 becomes 0 seconds.
  const float seconds = std::max(0.0f, delay);
  if (action) DoRoutine(CallAfter(realtime ? RealSeconds(seconds) : Seconds(seconds), std::move(action)));
}

void RoutineCtr::DelayDoActionNextFrame(std::function<void()> action) {
  if (action) DoRoutine(CallAfter(NextFrame(), std::move(action)));
}

RoutineId RoutineCtr::DoRoutine(Routine routine) {
  // An empty routine never asks for the instance, and gives an empty id.
  RoutineCtr* host = routine ? Instance() : nullptr;
  return host ? host->StartRoutine(std::move(routine)) : RoutineId{};
}

std::shared_ptr<RoutineInfo> RoutineCtr::CreateRoutine(Routine routine) {
  return routine ? std::make_shared<RoutineInfo>(std::move(routine)) : nullptr;
}
