/*
 * Gives colliders their world shapes, worked out from the node's transform at each call, and keeps
 * them in the physics lists while they are enabled.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"
#include "engine/core/world_local.h"
#include "engine/physics/physics.h"

REGISTER_COMPONENT(Body);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);

void Body::Describe(Fields& fields) { fields("mass", mass); }

void Body::MoveTo(Vec2 position) { node().SetPosition(position); }

void Collider::Describe(Fields& fields) {
  fields("isTrigger", isTrigger);
  fields("offset", offset);
}

void Collider::Enabled() {
  // Looked up only here, so a body added later counts from the next enabling.
  body = node().Get<Body>();
  ThePhysics().Add(*this);
}

void Collider::Disabled() { ThePhysics().Remove(*this); }
void Collider::Destroyed() { ThePhysics().Forget(*this); }

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
}

Shape CircleCollider::WorldShape() const {
  const Affine& toWorld = node().ToWorld();
  // The longer axis decides, so a scale of (2, 1) turns radius 0.5 into 1.
  const float scale = std::sqrt(std::max(LengthSqr(toWorld.x), LengthSqr(toWorld.y)));
  return Shape::Circle(toWorld.Point(offset), radius * scale);
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
}

Shape BoxCollider::WorldShape() const {
  const Affine& toWorld = node().ToWorld();
  const Vec2 scale = node().WorldScale();
  // The half size carries the scale, so the axis sheds it; a zero scale cannot be divided out.
  const Vec2 axis = scale.x > 0 ? toWorld.x / scale.x : Vec2(1, 0);
  return {toWorld.Point(offset), size * scale * 0.5f, axis};
}
