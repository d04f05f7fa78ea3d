#include "engine/time/curve.h"

#include "engine/assets/fields.h"

float Curve::At(float x) const {
  if (points.empty()) return 0;
  if (x <= points.front().x) return points.front().y;
  if (x >= points.back().x) return points.back().y;

  size_t next = 1;
  while (points[next].x < x) ++next;
  const Vec2 from = points[next - 1];
  const Vec2 span = points[next] - from;

  // The cubic that leaves and arrives with the two points' slopes.
  const float t = (x - from.x) / span.x;
  const float leaving = SlopeAt(next - 1) * span.x - span.y;
  const float arriving = SlopeAt(next) * span.x - span.y;
  return from.y + span.y * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

// Level at a peak or a valley, so that the curve never overshoots its points.
float Curve::SlopeAt(size_t index) const {
  const auto slopeAfter = [this](size_t i) {
    const Vec2 span = points[i + 1] - points[i];
    return span.y / span.x;
  };
  if (index == 0) return slopeAfter(0);
  if (index + 1 == points.size()) return slopeAfter(index - 1);
  const float before = slopeAfter(index - 1), after = slopeAfter(index);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Curve::Read(const Value& value) {
  ReadValue(points, value);
  for (size_t i = 1; i < points.size(); ++i) {
    if (points[i].x <= points[i - 1].x) value.items[i].Fail("a curve's points must be in ascending order");
  }
}
