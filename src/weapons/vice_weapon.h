#pragma once

#include "engine/scene/component.h"

class Sprite;
class SpriteView;

// The part of a weapon that the hero wears: the flamethrower's tank.
class ViceWeapon : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetViceWeapon(Sprite* sprite);
  void ClearViceWeapon();

  Ref<SpriteView> sp;
};
