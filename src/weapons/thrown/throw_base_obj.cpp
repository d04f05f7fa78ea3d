/*
 * Carries a pooled object through its throws: Init remembers the prefab's scale, Throw places and
 * shows it, and Recycle hides and resets it.
 */
#include "weapons/thrown/throw_base_obj.h"

#include "engine/scene/node.h"
#include "weapons/weapon_base.h"

void ThrowBaseObj::Init() { originalScale = node().LocalScale(); }

void ThrowBaseObj::Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) {
  isUsing = true;
  attackWeaponBase = &weapon;
  throwDir = direction;
  throwPos = position;
  node().SetPosition(position);
  node().SetActive(true);
}

void ThrowBaseObj::Recycle() {
  isUsing = false;
  node().SetActive(false);
  // Hiding comes first, so the spin is paused before the rotation is reset.
  node().SetLocalPosition(Vec2(0));
  node().SetRotation(0);
  node().SetLocalScale(originalScale);
}

void ThrowBaseObj::Hit(MonsterBase* monster) const {
  if (attackWeaponBase) attackWeaponBase->DoAttack(monster);
}

void ThrowBaseObj::Spin(float secondsPerTurn) {
  // Built once and restarted for later throws, so the first call's duration stays.
  if (!rotateAnim) {
    rotateAnim =
        TweenRotation(node(), 360, secondsPerTurn).From(0.0f).WithEase(Ease::Linear).Loops(kForever).Keep();
  }
  rotateAnim.Restart();
}
