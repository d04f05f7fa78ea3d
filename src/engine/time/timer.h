#pragma once

#include <functional>
#include <vector>

#include "engine/core/world_local.h"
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

  struct Record : Recyclable {
    TimerOptions options;
    Lifeline owner;
    float elapsed = 0;
    bool stopped = false;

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

  // A running timer. Most call once at their end and nothing before, and such a one is counted here
  // alone until it is due: a battle has thousands waiting, whose records lie scattered in memory.
  struct Entry {
    Timer::Record* record;
    float elapsed;  // of a plain timer; the record keeps the others'
    float seconds;
    bool plain;  // neither repeats nor shows its progress
    bool realTime;
  };

  // A plain timer that is cancelled or orphaned long before it is due is let go at one of these.
  static constexpr int kStepsBetweenSweeps = 64;

  static void Advance(Timer::Record& timer);
  // Whether it is over. Nothing is called before the end, so only the end looks at the record.
  static bool AdvancePlain(Entry& entry, float delta, bool sweeps);
  void Release(Timer::Record& timer);

  Recycler<Timer::Record> records;
  std::vector<Entry> running;
  int stepsToSweep = kStepsBetweenSweeps;
};

inline Timers& TheTimers() { return WorldLocal<Timers>(); }
