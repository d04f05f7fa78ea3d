/*
 * Shows a strike area while its fill grows, then hurts the hero on contact for `duration` seconds.
 * The caller runs ReStart, SetSize during the wind-up and then Hit, whose routine ends in TurnOff
 * and deactivates the node.
 */
#include "monsters/bosses/skill_obj_thump.h"

#include "battle/player/player_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "monsters/player_contact.h"

REGISTER_COMPONENT(SkillObj_Thump);

void SkillObj_Thump::Describe(Fields& fields) {
  fields("hitSizeHintSprite", hitSizeHintSprite);
  fields("sizeSprite", sizeSprite);
  fields("duration", duration);
}

void SkillObj_Thump::Created() { norHitCollider = node().Get<Collider>(); }

void SkillObj_Thump::ReStart() {
  hitSizeHintSprite->SetActive(true);
  hitSizeHintSprite->SetLocalScale(0);
  sizeSprite->SetActive(true);
  node().SetActive(true);
}

void SkillObj_Thump::SetSize(float size) {
  // A value that overshoots, such as 1.02, leaves the fill at its last size.
  if (size >= 0 && size <= 1) hitSizeHintSprite->SetLocalScale(size);
}

void SkillObj_Thump::Hit(float _attackValue) {
  // The strike starts before the damage is checked: after a hit of 20, a hit of -5 logs a warning
  // and still strikes for 20.
  norHitCollider->SetEnabled(true);
  StartRoutine(Strike());
  if (_attackValue < 0) return Log::Warning("SkillNorHit设置了一个伤害为负数的值");
  attackValue = _attackValue;
}

Routine SkillObj_Thump::Strike() {
  hitSizeHintSprite->SetActive(false);
  sizeSprite->SetActive(false);
  co_yield Seconds(duration);
  TurnOff();
}

// The collider reference is empty until Created has run, hence the null check for an earlier call.
void SkillObj_Thump::TurnOff() {
  // Left on, the collider would hurt all through the next wind-up.
  if (norHitCollider) norHitCollider->SetEnabled(false);
  node().SetActive(false);
}

void SkillObj_Thump::TriggerEntered(Collider& other) {
  if (PlayerController* player = PlayerBehind(other)) player->OnHurt(attackValue);
}
