#pragma once

#include <functional>
#include <vector>

#include "engine/time/recycler.h"

struct TimerOptions {
  float seconds = 0;
  bool repeats = false;
  bool realTime = false;
  const Object* owner = nullptr;  // the timer ends when its owner is destroyed
  std::function<void()> onComplete;
  std::function<void(float elapsed)> onFrame;
};

// A handle to a delayed or repeating call. Dropping the handle does not cancel it.
class Timer {
 public:
  static Timer Start(TimerOptions options);
  static Timer After(float seconds, const Object* owner, std::function<void()> action);

  void Cancel();
  // Completed, cancelled or never started.
  bool IsDone() const;

 private:
  friend class Timers;

  // All that a step reads of a timer that is not yet due lies in the record's first cache line: a
  // battle has thousands waiting, and a step visits each.
  struct Record : Recyclable {
    Lifeline owner;
    float elapsed = 0;
    bool stopped = false;
    bool showsProgress = false;  // whether there is an onFrame, which lies further on
    TimerOptions options;

    bool IsOver() const { return stopped || (owner.IsSet() && !owner.IsAlive()); }
  };

  Ref<Record> record;
};

// Advances the world's timers in the order in which they were started.
class Timers {
 public:
  void Advance();
  int RunningCount() const { return static_cast<int>(running.size()); }

 private:
  friend class Timer;

  static void Advance(Timer::Record& timer);

  Recycler<Timer::Record> records;
  std::vector<Timer::Record*> running;
};
