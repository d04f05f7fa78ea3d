#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "battle/effects/game_sort_layer_type.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/time/timer.h"

class Animator;
class IGameEffFollow;
class ParticleEmitter;
class SortGroup;

// One pooled copy of an effect. It follows its target, and recycles itself when its time is up or the
// target is gone. Recycling ends everything that was pending, so nothing reaches into a later play.
class GameEffObj : public Component {
 public:
  static std::string_view GetLayerString(GameSortLayerType type);

  // `scale` is what every recycle restores.
  void PreInit(Vec2 scale);
  void SetLayer(GameSortLayerType type);
  void SetFollow(Node& target);
  void SetFollow(IGameEffFollow& target);

  void StartDelayHide(int second);
  void StartCheckPlayAnimatorEffEnd(Animator& animator, std::string_view state,
                                    std::function<void()> onComplete = {});
  void Recycle();

  bool IsUsing = false;
  bool IsAutoRecycle = true;         // whether clearing the battle takes it back
  std::function<void()> onRecycled;  // tells its pool

 protected:
  // After its target has moved.
  void LateFrame() override;

 private:
  Routine AwaitAnimationEnd(Ref<Animator> animator, std::string state, std::function<void()> onComplete);

  Ref<Node> followTarget;
  Ref<IGameEffFollow> iFollowTarget;
  Vec2 originScale{1};
  Timer DelayHideTimer;
  RoutineId CheckAnimatorEnddRoutine;
  Ref<SortGroup> mSortGroup;
};

class GameEffAnimator : public GameEffObj {
 public:
  Ref<Animator> target;
};

class GameEffParticle : public GameEffObj {
 public:
  Ref<ParticleEmitter> target;
};

class GameEffTransform : public GameEffObj {
 public:
  Ref<Node> target;
};
