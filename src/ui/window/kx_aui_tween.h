#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/time/curve.h"
#include "ui/window/window_types.h"

class UICanvas;
class UIRaycaster;

// A component at the top of a window, beside its canvas.
class KX_AWindowComp : public Component {
 public:
  UICanvas* panelCanvas() const { return m_PanelCanvas.Get(); }
  UIRaycaster* panelRaycaster() const { return m_PanelRaycaster.Get(); }

 protected:
  // Finds the canvas, and gives it a raycaster if it has none.
  void CheckComponent();

 private:
  Ref<UICanvas> m_PanelCanvas;
  Ref<UIRaycaster> m_PanelRaycaster;
};

// Simple motions and delayed actions for a window, in game time.
class KX_AUITween : public KX_AWindowComp {
 public:
  enum class TweenType { Position, Scale };

  // Linear, unless the curve has more than one point.
  void MoveTo(Node* target, Vec2 start, Vec2 end, float duration, UIAction onComplete = {}, Curve curve = {});
  void ScaleTo(Node* target, Vec2 start, Vec2 end, float duration, UIAction onComplete = {},
               Curve curve = {});

  // The action is dropped when the window is destroyed and, with `dependentSelf`, when it is hidden.
  void DelayDoAction(float delay, UIAction action);
  void DelayDoAction(float delay, bool dependentSelf, UIAction action);
  void DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, UIAction action);
  void DelayDoActionNextFrame(UIAction action);
};
