/*
 * Shows a worn part with the given sprite, and hides it again by switching its node off.
 */
#include "weapons/vice_weapon.h"

#include "engine/assets/fields.h"
#include "engine/graphics/sprite_view.h"

REGISTER_COMPONENT(ViceWeapon);

void ViceWeapon::Describe(Fields& fields) { fields("sp", sp); }

void ViceWeapon::SetViceWeapon(Sprite* sprite) {
  sp->sprite = sprite;
  node().SetActive(true);
}

void ViceWeapon::ClearViceWeapon() { node().SetActive(false); }
