/*
 * Runs delayed and repeating calls from one list that each step compacts in place. Start fills a
 * pooled record and appends an entry for it; Advance walks the entries, counts plain timers in the
 * entry and the others in the record, and gives the records of finished ones back to the pool.
 * Callbacks run in the middle of that walk and may start or cancel timers, so Cancel only marks
 * the record and leaves the release to a later step.
 */
#include "engine/time/timer.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/time/time.h"

Timer Timer::Start(TimerOptions options) {
  auto& timers = TheTimers();
  Record& record = timers.records.Take();
  record.owner = options.owner ? options.owner->Life() : Lifeline();
  record.options = std::move(options);
  // Release clears only the options, so a reused record still holds the count and the mark of its
  // last timer.
  record.elapsed = 0;
  record.stopped = false;
  const TimerOptions& started = record.options;
  timers.running.push_back({.record = &record,
                            .elapsed = 0,
                            .seconds = started.seconds,
                            .plain = !started.repeats && !started.onFrame,
                            .realTime = started.realTime});

  Timer timer;
  timer.record = &record;
  return timer;
}

Timer Timer::After(float seconds, const Object* owner, std::function<void()> action) {
  return Start({.seconds = seconds, .owner = owner, .onComplete = std::move(action)});
}

void Timer::Cancel() {
  if (record) record->stopped = true;
}

bool Timer::IsDone() const { return !record || record->IsOver(); }

void Timers::Advance() {
  const bool sweeps = --stepsToSweep == 0;
  if (sweeps) stepsToSweep = kStepsBetweenSweeps;
  // Fixed before the walk, so a timer started by a callback gets its first step in the next call.
  const size_t count = running.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    // A copy, since the callbacks may start timers and so move the list.
    Entry entry = running[i];
    Timer::Record& timer = *entry.record;
    bool over = false;
    if (entry.plain) {
      over = AdvancePlain(entry, entry.realTime ? Time::RealDelta() : Time::Delta(), sweeps);
    } else {
      Guarded([&] { Advance(timer); });
      over = timer.IsOver();
    }
    // The copy holds the new count and must be written back. As kept never exceeds i, no entry
    // still to be read is overwritten.
    over ? Release(timer) : void(running[kept++] = entry);
  }
  // Those that this step's callbacks started follow. A timer that a callback cancelled after its own
  // turn is let go later, without being called.
  const auto started = running.begin() + static_cast<ptrdiff_t>(count);
  running.erase(std::move(started, running.end(), running.begin() + static_cast<ptrdiff_t>(kept)),
                running.end());
}

bool Timers::AdvancePlain(Entry& entry, float delta, bool sweeps) {
  Timer::Record& timer = *entry.record;
  entry.elapsed += delta;
  if (entry.elapsed < entry.seconds - Time::kTolerance) return sweeps && timer.IsOver();
  if (timer.IsOver()) return true;
  // Marked before the call, so that IsDone is already true inside the callback.
  timer.stopped = true;
  if (timer.options.onComplete) Guarded(timer.options.onComplete);
  return true;
}

void Timers::Release(Timer::Record& timer) {
  timer.options = {};
  records.Give(timer);
}

void Timers::Advance(Timer::Record& timer) {
  const TimerOptions& options = timer.options;
  const float delta = options.realTime ? Time::RealDelta() : Time::Delta();
  if (timer.IsOver() || delta == 0) return;

  timer.elapsed += delta;
  if (options.onFrame) options.onFrame(std::min(timer.elapsed, options.seconds));
  // onFrame may have cancelled the timer, hence the second look. With the tolerance, a period of 1
  // is complete from 0.9999 on.
  if (timer.IsOver() || timer.elapsed < options.seconds - Time::kTolerance) return;

  // The overshoot counts toward the next period, but a timer never fires twice in a frame.
  timer.elapsed = std::clamp(timer.elapsed - options.seconds, 0.0f, delta);
  // Set before onComplete runs, since setting it afterwards would undo a Cancel made by a
  // repeating timer's own callback.
  timer.stopped = !options.repeats;
  if (options.onComplete) options.onComplete();
}
