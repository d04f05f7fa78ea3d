#pragma once

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

// Positions are screen pixels.
struct TouchInfo {
  Vec2 currentPoint{0};
  Vec2 previousPoint{0};
  bool isFirstPoint = false;
  Vec2 firstPoint{0};
  bool isMoved = false;
};

// Follows one finger and reports when it touches down, every frame that it stays, and when it lifts.
// Leaving play drops the finger without a report.
class KXTouchCheck : public Component {
 public:
  using TouchDelegate = Signal<TouchInfo>;

  // The shared tracker; null until CreateMain.
  static KXTouchCheck* main();
  static void CreateMain();

  void Describe(Fields& fields) override;

  void ForceEndTouch();
  // False, with an empty record, while no finger is tracked.
  bool GetTouchInfo(TouchInfo& info) const;

  void SetBeginData(Vec2 position);
  void SetMoveData(Vec2 position, float deltaTime);
  // Only the current position goes back to (0, 0).
  void ResetData() { m_CurrentPos = Vec2(0); }
  static bool IsTouchBegan(const Finger& touch) { return touch.phase == FingerPhase::Began; }
  static bool IsTouchAvailable(const Finger& touch) { return !touch.IsLifted(); }
  bool IsScreenPointInTouchRange(Vec2 screenPos, int pointerId) const;
  static bool IsScreenPointInUI(Vec2 screenPos, int pointerId);

  bool ignoredOnUI = true;  // a touch that begins on a widget is never tracked
  TouchDelegate onTouchBegin;
  TouchDelegate onTouchStay;
  TouchDelegate onTouchEnd;  // with the positions of the frame before

 protected:
  void Frame() override;
  void Disabled() override { DropTouch(); }
  void Destroyed() override;

 private:
  void UpdateTouch(float deltaTime);
  // Each keeps the fresh record of the finger that it finds.
  bool HasCurrentTouchEnd();
  bool HasTouchBeginInRange();
  void CallTouchBegin_or_Stay();
  void CallTouchEnd();
  void DropTouch();

  bool m_HasTouched = false;
  Finger m_currentTouch;
  bool m_IsFirstPos = true;
  Vec2 m_FirstPos{0};
  Vec2 m_PreviousPos{0};
  Vec2 m_CurrentPos{0};
  bool m_IsInCallingEnd = false;
};
