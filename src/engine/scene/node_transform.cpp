#include "engine/scene/node.h"

void Node::SetLocalPosition(Vec2 position) {
  localPosition = position;
  ChangeLocal();
}

void Node::SetLocalRotation(float degrees) {
  localRotation = degrees;
  localRight = DirectionAt(degrees);
  ChangeLocal();
}

void Node::SetLocalScale(Vec2 scale) {
  localScale = scale;
  ChangeLocal();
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
  ChangeLocal();
}

const Affine& Node::CheckToWorld() const {
  if (parent) {
    const Affine& above = parent->ToWorld();
    if (localChanged || parentRefreshesSeen != parent->refreshes) {
      RefreshToWorld(&above);
      parentRefreshesSeen = parent->refreshes;
    }
  } else if (localChanged) {
    RefreshToWorld(nullptr);
  }
  checkedAt = transformChanges;
  return toWorld;
}

void Node::RefreshToWorld(const Affine* above) const {
  const Affine local{localRight * localScale.x, Perpendicular(localRight) * localScale.y, localPosition};
  toWorld = above ? *above * local : local;
  localChanged = false;
  ++refreshes;
}
