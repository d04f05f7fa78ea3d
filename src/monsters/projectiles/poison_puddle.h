#pragma once

#include "engine/scene/component.h"

// What the poison of monsters and of the poison wizard have in common: a pooled glob that lands as a
// puddle, hurts the hero who stands in it at most once every `attackCoolTimeMax` seconds and dries up
// after `lifeTime` seconds. Both go back to their pools when every monster dies at once.
class PoisonPuddle : public Component {
 public:
  void Describe(Fields& fields) override;

  float attackValue = 0;        // damage per hit
  float attackCoolTimeMax = 0;  // seconds between two hits
  float attackCoolTimer = 0;    // kept when the object is reused, so a new puddle may wait for its first hit
  float lifeTime = 0;           // seconds as a puddle
  Ref<Collider> toxinCollider;
  Ref<Node> toxinBullet;  // the glob
  Ref<Node> toxinBoom;    // what shows once it has landed

 protected:
  void Created() override;
  void Frame() override;
  void TriggerStayed(Collider& other) override;

  // Hides the glob, lets the puddle hurt and starts it drying up.
  void LieDown();
  Routine DryUp();
  void ReturnToPool();

 private:
  // Into its own pool.
  virtual void Recycle() = 0;
};
