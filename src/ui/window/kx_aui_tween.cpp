/*
 * Runs a window's motions and delayed actions as routines, frame by frame. The public calls hand
 * their arguments to _TweenRun or RunAfter and start the routine on a host: motions on the window
 * itself, delays on the window or on the UIManager. The host decides how long the routine lives,
 * while the Ref inside a delay tells whether the window still exists.
 */
#include "ui/window/kx_aui_tween.h"

#include "engine/engine.h"
#include "engine/widgets/ui_canvas.h"
#include "framework/core/debuger.h"
#include "ui/ui_manager.h"

namespace {

using TweenType = KX_AUITween::TweenType;

// Keeps the division below finite: a duration of zero or less counts as 0.0001 s.
constexpr float kShortestDuration = 0.0001f;

void _SetTweenResult(const Ref<Node>& target, TweenType type, Vec2 value) {
  if (!target) return;
  type == TweenType::Position ? target->SetLocalPosition(value) : target->SetLocalScale(value);
}

Routine _TweenRun(Ref<Node> target, TweenType type, Vec2 start, Vec2 end, float duration, UIAction onComplete,
                  Curve curve) {
  if (target) {
    const float speed = 1 / std::max(duration, kShortestDuration);
    _SetTweenResult(target, type, start);
    // With a duration of 0.5 s the speed is 2, so frames of 0.125 s add 0.25 each and the loop
    // ends after four. A target destroyed on the way is skipped, yet onComplete still runs at the
    // end.
    for (float progress = 0; progress < 1;) {
      co_yield NextFrame();
      progress += Time::Delta() * speed;
      const float share = curve.PointCount() > 1 ? curve.At(progress) : Clamp01(progress);
      _SetTweenResult(target, type, Lerp(start, end, share));
    }
    // The last step can pass 1 and a curve need not end at 1, so the exact end is set here.
    _SetTweenResult(target, type, end);
  }
  if (onComplete) onComplete();
}

Routine RunAfter(Wait wait, bool waitForEndOfFrame, Ref<Component> window, UIAction action) {
  co_yield wait;
  if (waitForEndOfFrame) co_yield EndOfFrame();
  if (window && action) action();
}

}  // namespace

void KX_AWindowComp::CheckComponent() {
  if (!m_PanelCanvas) m_PanelCanvas = node().Get<UICanvas>();
  if (!m_PanelCanvas) {
    return Debuger::LogWarning(
        "can not find Canvas on window, window = {0}. you should add Canvas component on window's prefab and "
        "enable overrideSorting!",
        ClassName());
  }
  if (!m_PanelRaycaster) m_PanelRaycaster = &node().GetOrAdd<UIRaycaster>();
}

void KX_AUITween::MoveTo(Node* target, Vec2 start, Vec2 end, float duration, UIAction onComplete,
                         Curve curve) {
  StartRoutine(
      _TweenRun(target, TweenType::Position, start, end, duration, std::move(onComplete), std::move(curve)));
}

void KX_AUITween::ScaleTo(Node* target, Vec2 start, Vec2 end, float duration, UIAction onComplete,
                          Curve curve) {
  StartRoutine(
      _TweenRun(target, TweenType::Scale, start, end, duration, std::move(onComplete), std::move(curve)));
}

void KX_AUITween::DelayDoAction(float delay, UIAction action) {
  DelayDoAction(delay, false, std::move(action));
}

void KX_AUITween::DelayDoAction(float delay, bool dependentSelf, UIAction action) {
  DelayDoAction(delay, dependentSelf, false, std::move(action));
}

void KX_AUITween::DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, UIAction action) {
  if (!action) return;
  Component* host = this;
  // A routine on the manager goes on while the window is hidden; the Ref that RunAfter tests then
  // keeps the action from running for a destroyed window.
  if (!dependentSelf) host = UIManager::Instance();
  if (host)
    host->StartRoutine(RunAfter(Seconds(std::max(delay, 0.f)), waitForEndOfFrame, this, std::move(action)));
}

void KX_AUITween::DelayDoActionNextFrame(UIAction action) {
  if (UIManager* manager = UIManager::Instance()) {
    manager->StartRoutine(RunAfter(NextFrame(), false, this, std::move(action)));
  }
}
