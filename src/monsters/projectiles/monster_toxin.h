#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "monsters/projectiles/poison_puddle.h"

NAMED_ENUM(ToxinType, flyToxin, staticToxin);

// Pooled poison of monsters: a puddle that lies down at once, or first flies along its x axis as a
// harmless glob.
class MonsterToxin : public PoisonPuddle {
 public:
  // Takes one from the pool and puts it where that node is, turned the same way.
  static MonsterToxin& TakeAt(const Node& origin);

  void Describe(Fields& fields) override;

  // Launches it: `dis` units of flight, then `time` seconds as a puddle.
  void SetData(float _attackValue, float dis, float time, ToxinType toxinType);

  float dirMax = 0;  // units to fly
  float dir = 0;     // units flown
  float speed = 0;

 private:
  Routine Fly();
  void Land();
  void Recycle() override;
};
