#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class Sprite;
class SpriteView;

NAMED_ENUM(MonsterBulletType, normalRed, spike);

// A pooled hostile shot that flies along its x axis. It has no collider: it hits by its distance from the
// hero.
class MonsterBullet : public Component {
 public:
  struct SpriteTypeStruct {
    void Describe(Fields& fields);

    MonsterBulletType type{};
    Ref<Sprite> sprite;
  };

  // Takes one from the pool and sends it off from there.
  static MonsterBullet& Fire(Vec2 position, Vec2 direction, float attackValue, float speed,
                             MonsterBulletType type);

  void Describe(Fields& fields) override;

  void SetData(float _attackValue, float _speed, MonsterBulletType type);
  // A type that has no sprite keeps the picture as it is.
  void bulletTypeSwitch(MonsterBulletType type);
  // Moves the node too.
  void SetEPosition(Vec2 position);
  Node& eTransform() const { return node(); }

  Ref<SpriteView> nowSprite;
  MonsterBulletType bulletType{};
  std::vector<SpriteTypeStruct> spriteList;
  float dirMax = 0;  // its range, in units
  float dir = 0;     // units flown
  float attackValue = 0;
  float speed = 10;
  Vec2 ePosition{0};

 protected:
  void Created() override;
  void Frame() override;

 private:
  void ReturnToPool();
};
