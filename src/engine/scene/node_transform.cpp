#include "engine/scene/node.h"

void Node::SetLocalPosition(Vec2 position) {
  localPosition = position;
  InvalidateToWorld();
}

void Node::SetLocalRotation(float degrees) {
  localRotation = degrees;
  localRight = DirectionAt(degrees);
  InvalidateToWorld();
}

void Node::SetLocalScale(Vec2 scale) {
  localScale = scale;
  InvalidateToWorld();
}

void Node::SetPosition(Vec2 position) {
  SetLocalPosition(parent ? parent->ToWorld().Inverse().Point(position) : position);
}

Vec2 Node::Right() const { return parent ? Normalized(parent->ToWorld().Vector(localRight)) : localRight; }

void Node::SetRight(Vec2 direction) {
  const Vec2 local = Normalized(parent ? parent->ToWorld().Inverse().Vector(direction) : direction);
  if (local == Vec2(0)) return;
  localRight = local;
  localRotation = AngleOf(local);
  InvalidateToWorld();
}

// Below a stale node everything is stale already, so moving a node many times a frame stays cheap.
void Node::InvalidateToWorld() {
  if (toWorldIsStale) return;
  toWorldIsStale = true;
  for (Node* child : children) child->InvalidateToWorld();
}

void Node::RefreshToWorld() const {
  const Affine local{localRight * localScale.x, Perpendicular(localRight) * localScale.y, localPosition};
  toWorld = parent ? parent->ToWorld() * local : local;
  toWorldIsStale = false;
}
