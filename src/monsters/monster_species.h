#pragma once

#include "monsters/monster_base.h"

struct EliteMonsterData;

// The base of the ordinary kinds. One that is out of view is neither drawn nor animated, and one that has
// fallen far behind comes back from another side.
class MonsterSpecies : public MonsterBase {
 public:
  void Describe(Fields& fields) override;
  void mUpdate() override;

  // Replaces the stats until the next reuse, if the kind can be an elite.
  void MonsterElite(const EliteMonsterData& eliteMonsterData);

  // Answers whether it jumped.
  bool WhetherQuadrantTransfer();
  // Shows or hides the body.
  void IsInView();
  void SetViewVisible(bool isVisible);

  bool IsCanBeElite = false;
  int quadrantThresholdValue = 0;  // units from the hero
  int quadrantThresholdValueSqr = 0;

 protected:
  void Created() override;
  void Enabled() override;
  void FetchForPass() const override;
};

// The plain chaser.
class Monster : public MonsterSpecies {
 public:
  void mUpdate() override;

 protected:
  void Started() override;
};
