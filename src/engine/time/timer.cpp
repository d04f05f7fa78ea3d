#include "engine/time/timer.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/time/time.h"

Timer Timer::Start(TimerOptions options) {
  auto& timers = WorldLocal<Timers>();
  Record& record = timers.records.Take();
  record.owner = options.owner ? options.owner->Life() : Lifeline();
  record.showsProgress = static_cast<bool>(options.onFrame);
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
  // Records lie scattered, so each is fetched a few steps ahead of its turn.
  constexpr size_t kAhead = 8;
  const size_t count = running.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(running[i + kAhead]);
    Timer::Record* timer = running[i];
    Guarded([&] { Advance(*timer); });
    if (!timer->IsOver()) {
      running[kept++] = timer;
      continue;
    }
    timer->options = {};
    records.Give(*timer);
  }
  // Those that this step's callbacks started follow. A timer that a callback cancelled after its own
  // turn leaves at the next step, without being called.
  const auto started = running.begin() + static_cast<ptrdiff_t>(count);
  running.erase(std::move(started, running.end(), running.begin() + static_cast<ptrdiff_t>(kept)),
                running.end());
}

void Timers::Advance(Timer::Record& timer) {
  const TimerOptions& options = timer.options;
  const float delta = options.realTime ? Time::RealDelta() : Time::Delta();
  if (timer.IsOver() || delta == 0) return;

  timer.elapsed += delta;
  if (timer.showsProgress) options.onFrame(std::min(timer.elapsed, options.seconds));
  if (timer.IsOver() || timer.elapsed < options.seconds - Time::kTolerance) return;

  // The overshoot counts toward the next period, but a timer never fires twice in a frame.
  timer.elapsed = std::clamp(timer.elapsed - options.seconds, 0.0f, delta);
  timer.stopped = !options.repeats;
  if (options.onComplete) options.onComplete();
}
