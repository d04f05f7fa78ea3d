/*
 * Changes local transforms and works out world transforms when they are read. A setter only marks
 * its node and raises the global count of changes; the next ToWorld whose stamp is behind goes
 * through CheckToWorld, which brings the ancestors up to date first.
 */
#include "engine/scene/node.h"

void Node::SetLocalPosition(Vec2 position) {
  hot.localPosition = position;
  ChangeLocal();
}

void Node::SetLocalRotation(float degrees) {
  localRotation = degrees;
  hot.localRight = DirectionAt(degrees);
  ChangeLocal();
}

void Node::SetLocalScale(Vec2 scale) {
  hot.localScale = scale;
  ChangeLocal();
}

void Node::SetPosition(Vec2 position) {
  SetLocalPosition(hot.parent ? hot.parent->ToWorld().Inverse().Point(position) : position);
}

Vec2 Node::Right() const {
  return hot.parent ? Normalized(hot.parent->ToWorld().Vector(hot.localRight)) : hot.localRight;
}

void Node::SetRight(Vec2 direction) {
  const Vec2 local = Normalized(hot.parent ? hot.parent->ToWorld().Inverse().Vector(direction) : direction);
  if (local == Vec2(0)) return;
  hot.localRight = local;
  localRotation = AngleOf(local);
  ChangeLocal();
}

const Affine& Node::CheckToWorld() const {
  if (hot.parent) {
    // Must come before the comparison, since this read may raise the parent's refresh count. A
    // count of 5 against 4 seen means that this node's world transform is out of date.
    const Affine& above = hot.parent->ToWorld();
    if (hot.localChanged || hot.parentRefreshesSeen != hot.parent->hot.refreshes) {
      RefreshToWorld(&above);
      hot.parentRefreshesSeen = hot.parent->hot.refreshes;
    }
  } else if (hot.localChanged) {
    RefreshToWorld(nullptr);
  }
  // Stamped even when nothing was recomputed, so further reads skip the walk until some transform
  // changes.
  hot.checkedAt = transformChanges;
  return hot.toWorld;
}

void Node::RefreshToWorld(const Affine* above) const {
  const Affine local{hot.localRight * hot.localScale.x, Perpendicular(hot.localRight) * hot.localScale.y,
                     hot.localPosition};
  hot.toWorld = above ? *above * local : local;
  hot.localChanged = false;
  ++hot.refreshes;
}
