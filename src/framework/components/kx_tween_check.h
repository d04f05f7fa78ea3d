#pragma once

#include <functional>

#include "framework/routines/routine_ctr.h"

// The base of components that play one animation on request, and drop it when they leave play.
class KXTweenCheck : public Component {
 public:
  virtual void PlayTween(std::function<void()> onComplete) = 0;
  virtual bool IsPlaying() const = 0;
  virtual bool CanPlayTweenBackwards() const { return false; }
  virtual void PlayTweenBackwards(std::function<void()> onComplete) {
    if (onComplete) onComplete();
  }

  // In game time; it ends with this component's other routines.
  void DelayDoAction(float time, std::function<void()> action) {
    StartRoutine(CallAfter(Seconds(time), std::move(action)));
  }

 protected:
  void Disabled() override { CheckAndKillTween(true); }
  virtual void CheckAndKillTween(bool /*killMainTween*/) {}
};
