#pragma once

#include <functional>
#include <memory>

#include "framework/core/scene_singleton.h"

class RoutineInfo;

// Runs routines and delayed actions for code that has no component of its own. They cannot be
// cancelled and outlive whoever asked for them, so an action should capture Refs, never `this`.
class RoutineCtr : public SceneSingleton<RoutineCtr> {
 public:
  // The action runs in a later frame, even with no delay. An empty one is ignored.
  static void DelayDoAction(float delay, std::function<void()> action);
  static void DelayDoAction(float delay, bool realtime, std::function<void()> action);
  static void DelayDoActionNextFrame(std::function<void()> action);

  static RoutineId DoRoutine(Routine routine);
  // Not yet started; null for an empty routine.
  static std::shared_ptr<RoutineInfo> CreateRoutine(Routine routine);

 protected:
  void OnInit() override {}
};

// Waits, then calls the action if there is one.
Routine CallAfter(Wait wait, std::function<void()> action);
