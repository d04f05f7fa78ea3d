/*
 * Keeps the running routines in one list, each beside what it waits for, and steps those that are
 * due in two separate passes, one of them for the end of the frame.
 */
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_local.h"
#include "engine/time/routine.h"

class Component;

// Resumes routines when their waits are over, in the order in which they were started.
class RoutineScheduler {
 public:
  RoutineId Start(Component& host, Routine routine);
  void Stop(RoutineId id);
  bool IsRunning(RoutineId id);
  int RunningCount() const;

  void ResumeDue() { Resume(false); }
  void ResumeAtEndOfFrame() { Resume(true); }

 private:
  struct Entry {
    uint64_t number;
    Ref<Component> host;
    uint32_t hostEpoch;
    Routine routine;
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    int64_t waitFrame = 0;
    double waitUntil = 0;

    bool IsOver() const;
    bool IsDue() const;
  };

  void Resume(bool endOfFrame);
  void Step(size_t index);
  // The pointer leads into entries, so it must not be kept across anything that adds or removes an
  // entry.
  Entry* Find(RoutineId id);

  std::vector<Entry> entries;
  uint64_t lastNumber = 0;
};

inline RoutineScheduler& TheRoutineScheduler() { return WorldLocal<RoutineScheduler>(); }
