#pragma once

#include "engine/scene/component.h"

class BoxCollider;
class MonsterBase;

// Hurts the hero on contact, then rests for a second. Switching the trigger back on begins a new contact,
// so a monster that stays close hits once a second.
class MonsterAttackCheck : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<MonsterBase> monster;
  Ref<BoxCollider> trigger;

 protected:
  void Created() override;
  void Enabled() override;
  void TriggerEntered(Collider& other) override;

 private:
  static constexpr Wait oneSecond = Seconds(1);

  void Arm();
  void Disarm();
  Routine Rearm();
};
