#include "engine/time/timer.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/time/time.h"

Timer Timer::Start(TimerOptions options) {
  auto& timers = WorldLocal<Timers>();
  Record& record = timers.records.Take();
  record.owner = options.owner ? options.owner->Life() : Lifeline();
  record.options = std::move(options);
  record.elapsed = 0;
  record.stopped = false;
  timers.running.push_back(&record);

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
  // A record spans two cache lines; records lie scattered, so each is fetched a few steps ahead of its turn.
  constexpr size_t kAhead = 8;
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    if (i + kAhead < count) PrefetchLines(running[i + kAhead], 2);
    Guarded([&] { Advance(*running[i]); });
  }

  // Over this step's callbacks, timers already advanced may have been cancelled too.
  size_t kept = 0;
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    if (i + kAhead < count) PrefetchLines(running[i + kAhead], 2);
    Timer::Record* timer = running[i];
    if (!timer->IsOver()) {
      running[kept++] = timer;
      continue;
    }
    timer->options = {};
    records.Give(*timer);
  }
  running.resize(kept);
}

void Timers::Advance(Timer::Record& timer) {
  const TimerOptions& options = timer.options;
  const float delta = options.realTime ? Time::RealDelta() : Time::Delta();
  if (timer.IsOver() || delta == 0) return;

  timer.elapsed += delta;
  if (options.onFrame) options.onFrame(std::min(timer.elapsed, options.seconds));
  if (timer.IsOver() || timer.elapsed < options.seconds - Time::kTolerance) return;

  // The overshoot counts toward the next period, but a timer never fires twice in a frame.
  timer.elapsed = std::clamp(timer.elapsed - options.seconds, 0.0f, delta);
  timer.stopped = !options.repeats;
  if (options.onComplete) options.onComplete();
}
