#pragma once

class Fields;

struct EntityData {
  void Describe(Fields& fields);

  float life = 0;
  float speed = 0;  // units a second
  float attackValue = 0;
};

// The stats of a monster kind or a boss.
struct MonsterBaseData : EntityData {
  void Describe(Fields& fields);

  // Growth of life and attack with each wave number.
  float bloodGrow__Percentage = 0;
  float AttackGrowthValue_Percentage = 0;
};
