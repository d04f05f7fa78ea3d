/*
 * Runs the routines of components: `Start` steps a new one at once, and `Resume` steps those that
 * are due, with the end-of-frame waits in a pass of their own. An entry that ends or is stopped
 * only loses its host; the end-of-frame pass erases it after its walk, so places in the list hold
 * while routines run.
 */
#include "engine/time/routine_scheduler.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

bool RoutineScheduler::Entry::IsOver() const { return !host || host->routineEpoch != hostEpoch; }

bool RoutineScheduler::Entry::IsDue() const {
  // `Resume` also reaches entries added during its walk; this keeps a routine from a second step
  // in the frame of its last one.
  if (waitFrame == Time::FrameNumber()) return false;
  // While game time stands still no such wait ends, not even one of 0 seconds.
  if (waitKind == Wait::Kind::Seconds) return Time::Delta() > 0 && Time::Now() >= waitUntil;
  return waitKind != Wait::Kind::RealSeconds || Time::RealNow() >= waitUntil;
}

RoutineId RoutineScheduler::Start(Component& host, Routine routine) {
  if (!routine) return {};
  if (!host.node().IsActive() || host.dying) {
    Log::Warning("A routine cannot start on the inactive node {}", host.node().name);
    return {};
  }
  // Numbers only rise and new entries go to the back, so the list stays sorted for the binary
  // search in `Find`.
  const RoutineId id{++lastNumber};
  entries.push_back({id.number, &host, host.routineEpoch, std::move(routine)});
  Step(entries.size() - 1);
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  if (Entry* entry = Find(id)) entry->host = nullptr;
}

bool RoutineScheduler::IsRunning(RoutineId id) {
  const Entry* entry = Find(id);
  return entry && !entry->IsOver();
}

int RoutineScheduler::RunningCount() const {
  return static_cast<int>(entries.size() - std::ranges::count_if(entries, &Entry::IsOver));
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
  const auto found = std::ranges::lower_bound(entries, id.number, {}, &Entry::number);
  return found != entries.end() && found->number == id.number ? &*found : nullptr;
}

void RoutineScheduler::Resume(bool endOfFrame) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if ((entry.waitKind == Wait::Kind::EndOfFrame) == endOfFrame && entry.IsDue() && !entry.IsOver()) Step(i);
  }
  if (endOfFrame) std::erase_if(entries, [](const Entry& entry) { return entry.IsOver(); });
}

// The routine is taken out for its step, in which it may start others and so move the list.
void RoutineScheduler::Step(size_t index) {
  Routine routine = std::move(entries[index].routine);
  bool goesOn = false;
  Guarded([&] { goesOn = routine.Step(); });

  Entry& entry = entries[index];
  if (!goesOn) {
    entry.host = nullptr;
    return;
  }
  const Wait wait = routine.Waiting();
  const double now = wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now();
  entry.routine = std::move(routine);
  entry.waitKind = wait.kind;
  entry.waitFrame = Time::FrameNumber();
  // The tolerance keeps rounding from costing a wait one more frame.
  entry.waitUntil = now + wait.seconds - Time::kTolerance;
}
