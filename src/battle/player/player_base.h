#pragma once

#include "data/enums.h"
#include "engine/scene/component.h"

class CircleCollider;
class PlayerDataConfig;
class RankConfig;

class IPlayerLevelGrow {
 public:
  virtual ~IPlayerLevelGrow() = default;
  virtual void PlayerDataGrow(PlayerGrowType type) = 0;
};

// The hero's stats. Each run starts from the configured values plus the rank's bonus, and every card taken
// adds the same step to one of them.
class PlayerBase : public Component, public IPlayerLevelGrow {
 public:
  void Describe(Fields& fields) override;

  void PlayerDataGrow(PlayerGrowType type) override;
  int GetLevel(PlayerGrowType type) const;
  void ResetLevel();

  // Negative for damage. Life is capped above only.
  virtual void AddlayerLife(float now);
  void ReplyPlayerLife();
  // The regeneration's share of a frame.
  void LifeRevert();

  // Leaves the reach for experience alone while the magnet is on.
  void SetPickUpRange();
  void SetExpPickRangeMax();

  Node& Transform() const { return node(); }

  float maxlife = 0;
  float nowlife = 0;
  float pickRange = 0;
  float maxMoveSpeed = 0;  // units a second
  float speedMul = 1;
  float dodge = 0;        // percent
  float revert = 0;       // percent of maxlife a second
  float attackValue = 0;  // added to every weapon's attack

  int maxlife_Level = 0;
  int pickRange_Level = 0;
  int maxMoveSpeed_Level = 0;
  int dodge_Level = 0;
  int revert_Level = 0;

  Ref<CircleCollider> pickCollider;
  Ref<CircleCollider> pickExpCollider;

 protected:
  void Created() override;

 private:
  Ref<PlayerDataConfig> playerDataConfig;
  Ref<RankConfig> rankConfig;
  float revertTimer = 0;
};
