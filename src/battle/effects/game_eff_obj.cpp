/*
 * Carries one pooled effect through a play: it gets a sorting layer, may copy a target's position
 * late in each frame, and ends by timer, by animation or by the loss of its target. Those endings
 * meet in Recycle, which clears the follow state and hands the copy back through onRecycled.
 * IsUsing must be true during a play, or Recycle does nothing.
 */
#include "battle/effects/game_eff_obj.h"

#include "battle/effects/i_game_eff_follow.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sort_group.h"
#include "engine/scene/node.h"

std::string_view GameEffObj::GetLayerString(GameSortLayerType type) {
  switch (type) {
    case GameSortLayerType::GroundEffect:
      return "地面特效层";
    case GameSortLayerType::GroundItem:
      return "地面物品层";
    case GameSortLayerType::Character:
      return "人物层";
    case GameSortLayerType::Bullet:
      return "子弹层";
    case GameSortLayerType::SceneEffect:
      return "场景特效层";
    case GameSortLayerType::FloatingText:
      return "飘字";
    default:
      // None ends up here too, so a caller that wants to keep the current layer has to skip
      // SetLayer.
      return "地面层";
  }
}

// The component is only enabled while it follows something, so most effects cost no call a frame.
void GameEffObj::PreInit(Vec2 scale) {
  originScale = scale;
  mSortGroup = &node().GetOrAdd<SortGroup>();
  SetEnabled(false);
}

void GameEffObj::SetLayer(GameSortLayerType type) {
  if (!mSortGroup) mSortGroup = &node().GetOrAdd<SortGroup>();
  mSortGroup->sortingLayer = SortingLayer::Named(GetLayerString(type));
}

void GameEffObj::SetFollow(Node& target) {
  followTarget = &target;
  node().SetPosition(target.Position());
  SetEnabled(true);
}

void GameEffObj::SetFollow(IGameEffFollow& target) {
  iFollowTarget = &target;
  SetFollow(target.GetTransform());
}

void GameEffObj::LateFrame() {
  const bool hasLostTarget =
      !followTarget || !followTarget->IsActive() || (iFollowTarget && iFollowTarget->IsNotFollow());
  hasLostTarget ? Recycle() : node().SetPosition(followTarget->Position());
}

void GameEffObj::StartDelayHide(int second) {
  // A second call replaces the running countdown, so a play has one end time.
  DelayHideTimer.Cancel();
  DelayHideTimer = Timer::After(static_cast<float>(second), this, [this] { Recycle(); });
}

void GameEffObj::StartCheckPlayAnimatorEffEnd(Animator& animator, std::string_view state,
                                              std::function<void()> onComplete) {
  StopRoutine(CheckAnimatorEnddRoutine);
  CheckAnimatorEnddRoutine =
      StartRoutine(AwaitAnimationEnd(&animator, std::string(state), std::move(onComplete)));
}

// It waits for the state to be entered first, because until then NormalizedTime belongs to another
// state.
Routine GameEffObj::AwaitAnimationEnd(Ref<Animator> animator, std::string state,
                                      std::function<void()> onComplete) {
  while (!animator->IsInState(state)) co_yield NextFrame();
  while (animator->NormalizedTime() < 1) co_yield NextFrame();
  Recycle();
  if (onComplete) onComplete();
}

void GameEffObj::Recycle() {
  // Clearing the flag first makes a second ending of the same play a no-op, so onRecycled runs
  // once.
  if (!std::exchange(IsUsing, false)) return;
  DelayHideTimer.Cancel();
  followTarget = nullptr;
  iFollowTarget = nullptr;
  SetEnabled(false);
  node().SetActive(false);
  node().SetLocalScale(originScale);
  if (onRecycled) onRecycled();
}
