/*
 * Scrolls a content rectangle by moving its node, whose position is the only record of the offset:
 * Offset reads it back and SetOffset shifts it. During a drag, events place the content directly
 * while LateFrame measures its speed. After release, LateFrame carries that speed on as a glide
 * and draws the content back within its ends.
 */
#include "engine/widgets/ui_scroll_view.h"

#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_group.h"
#include "engine/widgets/ui_rect.h"

REGISTER_COMPONENT(UIScrollView);

namespace {

// Rates are per second, of an exponential decay.
constexpr float kGlideFriction = 2.5f;
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocityTracking = 20;

constexpr float kRestSpeed = 8;        // units a second
constexpr float kRestDistance = 0.5f;  // units
constexpr float kPullShare = 0.35f;    // of a drag beyond the ends that the content follows
constexpr float kUnitsPerNotch = 120;

// The share left after this frame. Being exponential, two short frames leave as much as one of
// their combined length.
float Decay(float rate) { return std::exp(-rate * Time::RealDelta()); }

}  // namespace

void UIScrollView::Describe(Fields& fields) {
  fields("content", content);
  fields("horizontal", horizontal);
}

void UIScrollView::Impose(UIContext& context) const { ClipTo(rect(), context); }

bool UIScrollView::Wants(UIEventKind kind) const {
  return IsDrag(kind) || kind == UIEventKind::DragPrepared || kind == UIEventKind::Scroll;
}

void UIScrollView::Handle(const UIEvent& event) {
  // While one finger drags, events of the others are dropped.
  if (!content || (finger && finger != event.finger)) return;
  const float place = Along(ToLocal(event.position));
  switch (event.kind) {
    case UIEventKind::DragPrepared:
      velocity = 0;
      break;
    case UIEventKind::DragBegin:
      finger = event.finger;
      lastOffset = Offset();
      // Undoes the damping of Drag, so that content caught beyond its ends does not jump. An
      // offset of -35 counts as a pull of -35 / 0.35 = -100, which Drag turns back into -35.
      grip = Within(lastOffset) + (lastOffset - Within(lastOffset)) / kPullShare - place;
      break;
    case UIEventKind::Drag:
      // Within the ends both values are equal and the content follows the finger fully.
      if (finger) SetOffset(Lerp(Within(grip + place), grip + place, kPullShare));
      break;
    case UIEventKind::DragEnd:
      finger.reset();
      break;
    default:
      ScrollTo(Offset() - event.delta.y * kUnitsPerNotch);
  }
}

float UIScrollView::Offset() const {
  const Vec2 place = content->node().LocalPosition();
  const Rect view = rect().Area(), area = content->Area();
  return horizontal ? view.min.x - (place.x + area.min.x) : place.y + area.max.y - view.max.y;
}

float UIScrollView::MaxOffset() const {
  // Content smaller than the view gives 0, which pins it to its start and keeps the bounds of
  // Within in order.
  return std::max((content->Size() - rect().Size())[horizontal ? 0 : 1], 0.f);
}

void UIScrollView::ScrollTo(float offset) {
  velocity = 0;
  SetOffset(Within(offset));
}

void UIScrollView::SetOffset(float offset) {
  const float change = offset - Offset();
  const Vec2 move = horizontal ? Vec2(-change, 0) : Vec2(0, change);
  content->node().SetLocalPosition(content->node().LocalPosition() + move);
}

void UIScrollView::Disabled() {
  finger.reset();
  velocity = 0;
}

void UIScrollView::LateFrame() {
  // The speed below is divided by this time, so it must not be zero.
  if (!content || Time::RealDelta() <= 0) return;
  const float offset = Offset();
  if (finger) {
    const float speed = (offset - std::exchange(lastOffset, offset)) / Time::RealDelta();
    // Smoothed over recent frames; holding the finger still before letting go lets the speed die
    // away.
    velocity = Lerp(speed, velocity, Decay(kVelocityTracking));
    return;
  }

  const float beyond = offset - Within(offset);
  const bool isBeyond = std::abs(beyond) > kRestDistance;
  // Ends the motion, as exponential decay alone would never quite reach rest.
  if (std::abs(velocity) < kRestSpeed && !isBeyond) return;
  velocity *= Decay(isBeyond ? kOvershootFriction : kGlideFriction);
  SetOffset(Within(offset) + beyond * Decay(kSpringRate) + velocity * Time::RealDelta());
}
