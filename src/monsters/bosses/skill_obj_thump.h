#pragma once

#include "engine/scene/component.h"

// The area of the golem's thump. Its outline shows where it will strike and its growing fill shows when. It
// hurts on entry, for a moment after the strike.
class SkillObj_Thump : public Component {
 public:
  void Describe(Fields& fields) override;

  // Shows the area, empty.
  void ReStart();
  // The fill, from 0 to 1; other values are ignored.
  void SetSize(float size);
  // A negative damage keeps the last one.
  void Hit(float _attackValue);
  void TurnOff();

  Ref<Node> hitSizeHintSprite;  // the fill
  Ref<Node> sizeSprite;         // the outline
  float attackValue = 0;
  Ref<Collider> norHitCollider;  // on its own node
  float duration = 0;            // seconds that it hurts

 protected:
  void Created() override;
  void TriggerEntered(Collider& other) override;

 private:
  Routine Strike();
};
