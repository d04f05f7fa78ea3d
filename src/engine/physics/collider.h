#pragma once

#include "engine/core/math.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

// Lets the solid colliders of its node be pushed out of others. Without one they stand firm.
class Body : public Component {
 public:
  void Describe(Fields& fields) override;

  // Moves the node there; the next physics step pushes it out of what it then overlaps.
  void MoveTo(Vec2 position);

  // A light body gives way to a heavy one.
  float mass = 1;
};

// A shape that follows its node. Two colliders touch when their layers meet and at least one is a
// trigger; two solid ones push each other apart. Switching a collider off ends its contacts, and
// switching it on begins new ones, even within one frame.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual Shape WorldShape() const = 0;
  // The point itself when it is inside.
  Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

  bool isTrigger = false;
  Vec2 offset{0};

 protected:
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

 private:
  friend class Physics;

  Ref<Body> body;
  uint64_t activation = 0;  // numbers each time in play; 0 while out of it
  int64_t touchedInStep = -2;
  int listIndex = -1;
};

class CircleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Shape WorldShape() const override;

  float radius = 0.5f;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Shape WorldShape() const override;

  Vec2 size{1};
};
