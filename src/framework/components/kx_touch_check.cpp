/*
 * Each frame first brings the tracked finger up to date, then reports it. A finger that is still
 * down moves the positions on; one that has lifted or vanished is reported as ended and dropped,
 * and a finger that begins in that same frame can take its place. Begin or stay is then raised
 * from the record that GetTouchInfo builds. m_HasTouched tells whether a finger is tracked at all.
 */
#include "framework/components/kx_touch_check.h"

#include "engine/core/errors.h"
#include "engine/engine.h"
#include "engine/widgets/ui_events.h"

REGISTER_COMPONENT(KXTouchCheck);

namespace {

// Compared with a squared distance, so a move counts from about 0.032 pixels.
constexpr float kLeastMoveSqr = 0.001f;

struct SharedTracker {
  Ref<KXTouchCheck> _main;
};

}  // namespace

KXTouchCheck* KXTouchCheck::main() { return WorldLocal<SharedTracker>()._main.Get(); }

void KXTouchCheck::CreateMain() {
  if (main()) return;
  Node& node = Node::Create("[TouchDetector]");
  node.MakePersistent();
  WorldLocal<SharedTracker>()._main = &node.Add<KXTouchCheck>();
}

void KXTouchCheck::Describe(Fields& fields) { fields("ignoredOnUI", ignoredOnUI); }

void KXTouchCheck::ForceEndTouch() {
  // The second test stops an onTouchEnd handler that calls ForceEndTouch from raising the end
  // again, without limit.
  if (!m_HasTouched || m_IsInCallingEnd) return;
  CallTouchEnd();
  // Dropped only after the report, since CallTouchEnd reads the record through GetTouchInfo, which
  // is empty once m_HasTouched is false.
  DropTouch();
}

bool KXTouchCheck::GetTouchInfo(TouchInfo& info) const {
  const bool isMoved = !m_IsFirstPos && DistanceSqr(m_CurrentPos, m_PreviousPos) > kLeastMoveSqr;
  info =
      m_HasTouched ? TouchInfo{m_CurrentPos, m_PreviousPos, m_IsFirstPos, m_FirstPos, isMoved} : TouchInfo{};
  return m_HasTouched;
}

bool KXTouchCheck::IsScreenPointInTouchRange(Vec2 screenPos, int pointerId) const {
  return !ignoredOnUI || !IsScreenPointInUI(screenPos, pointerId);
}

bool KXTouchCheck::IsScreenPointInUI(Vec2, int pointerId) {
  return TheUIEvents().IsFingerOverWidget(pointerId);
}

void KXTouchCheck::Frame() {
  UpdateTouch(Time::Delta());
  CallTouchBegin_or_Stay();
}

void KXTouchCheck::Destroyed() {
  onTouchBegin.Clear();
  onTouchStay.Clear();
  onTouchEnd.Clear();
}

void KXTouchCheck::UpdateTouch(float deltaTime) {
  // HasCurrentTouchEnd also refreshes m_currentTouch, so the position passed on is this frame's.
  if (m_HasTouched && !HasCurrentTouchEnd()) return SetMoveData(m_currentTouch.position, deltaTime);
  // Reached with no finger tracked as well, and then does nothing.
  ForceEndTouch();
  if (HasTouchBeginInRange()) SetBeginData(m_currentTouch.position);
}

bool KXTouchCheck::HasCurrentTouchEnd() {
  const Finger* touch = Input::FindFinger(m_currentTouch.id);
  // Returns before the record is overwritten, so the end is reported with the last positions seen
  // while the finger was down.
  if (!touch || !IsTouchAvailable(*touch)) return true;
  m_currentTouch = *touch;
  return false;
}

bool KXTouchCheck::HasTouchBeginInRange() {
  for (const Finger& touch : Input::Fingers()) {
    if (!IsTouchBegan(touch) || !IsScreenPointInTouchRange(touch.position, touch.id)) continue;
    m_currentTouch = touch;
    return true;
  }
  return false;
}

void KXTouchCheck::CallTouchBegin_or_Stay() {
  TouchInfo info;
  if (GetTouchInfo(info)) (info.isFirstPoint ? onTouchBegin : onTouchStay)(info);
}

void KXTouchCheck::CallTouchEnd() {
  TouchInfo info;
  GetTouchInfo(info);
  m_IsInCallingEnd = true;
  // A handler that throws must not leave the finger tracked for good.
  Guarded([&] { onTouchEnd(info); });
  m_IsInCallingEnd = false;
}

void KXTouchCheck::SetBeginData(Vec2 position) {
  m_HasTouched = true;
  m_IsFirstPos = true;
  m_FirstPos = m_PreviousPos = m_CurrentPos = position;
}

void KXTouchCheck::SetMoveData(Vec2 position, float) {
  m_IsFirstPos = false;
  // Moving from (10, 10) to (14, 10) leaves 10 as the previous x and 14 as the current one.
  m_PreviousPos = std::exchange(m_CurrentPos, position);
}

void KXTouchCheck::DropTouch() {
  ResetData();
  m_HasTouched = false;
}
