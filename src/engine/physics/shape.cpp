/*
 * Tells whether two circles or boxes overlap and finds the move that parts them. Separation picks
 * a routine by the kinds of its two shapes. For a circle and a box, the centre is first expressed
 * along the box's own axes; two boxes are compared along all four side directions.
 */
#include "engine/physics/shape.h"

namespace {

Vec2 ToBoxSpace(const Shape& box, Vec2 point) {
  const Vec2 offset = point - box.center;
  return {Dot(offset, box.axis), Dot(offset, Perpendicular(box.axis))};
}

std::optional<Vec2> SeparationOfCircles(const Shape& a, const Shape& b) {
  const Vec2 offset = a.center - b.center;
  const float reach = a.radius + b.radius;
  if (LengthSqr(offset) >= reach * reach) return std::nullopt;
  const float distance = Length(offset);
  // Scales the offset to the overlap: radii 2 and 1 at distance 2 give 3 / 2 - 1 = 0.5, a move of
  // 1. Coinciding centres give no direction, so x is used.
  return distance > 0 ? offset * (reach / distance - 1) : Vec2(reach, 0);
}

std::optional<Vec2> SeparationFromBox(const Shape& circle, const Shape& box) {
  const Vec2 local = ToBoxSpace(box, circle.center);
  const Vec2 depth = box.halfSize - Vec2(std::abs(local.x), std::abs(local.y));
  if (depth.x < 0 || depth.y < 0)
    return SeparationOfCircles(circle, Shape::Circle(box.ClosestPoint(circle.center), 0));
  // The centre is inside, so the circle leaves by the nearest side: half size (4, 2), radius 1 and
  // local (3, 0) give depth (1, 2) and a move of 1 + 1, to x = 5.
  return depth.x < depth.y ? box.axis * std::copysign(depth.x + circle.radius, local.x)
                           : Perpendicular(box.axis) * std::copysign(depth.y + circle.radius, local.y);
}

float ExtentAlong(const Shape& box, Vec2 direction) {
  return box.halfSize.x * std::abs(Dot(box.axis, direction)) +
         box.halfSize.y * std::abs(Dot(Perpendicular(box.axis), direction));
}

// Two boxes are apart exactly when the direction of one of their sides shows a gap.
std::optional<Vec2> SeparationOfBoxes(const Shape& a, const Shape& b) {
  std::optional<Vec2> shortest;
  for (const Vec2 direction : {a.axis, Perpendicular(a.axis), b.axis, Perpendicular(b.axis)}) {
    const float distance = Dot(a.center - b.center, direction);
    const float depth = ExtentAlong(a, direction) + ExtentAlong(b, direction) - std::abs(distance);
    if (depth <= 0) return std::nullopt;
    if (!shortest || depth * depth < LengthSqr(*shortest))
      shortest = direction * std::copysign(depth, distance);
  }
  return shortest;
}

}  // namespace

Vec2 Shape::ClosestPoint(Vec2 point) const {
  if (IsCircle())
    return Distance(point, center) <= radius ? point : center + Normalized(point - center) * radius;
  const Vec2 local = ToBoxSpace(*this, point);
  return center + axis * std::clamp(local.x, -halfSize.x, halfSize.x) +
         Perpendicular(axis) * std::clamp(local.y, -halfSize.y, halfSize.y);
}

std::optional<Vec2> Separation(const Shape& a, const Shape& b) {
  if (a.IsCircle()) return b.IsCircle() ? SeparationOfCircles(a, b) : SeparationFromBox(a, b);
  if (!b.IsCircle()) return SeparationOfBoxes(a, b);
  // The helper moves the circle, but here `a` is the box, so the move is reversed.
  const std::optional<Vec2> opposite = SeparationFromBox(b, a);
  return opposite ? std::optional(-*opposite) : std::nullopt;
}
