// Where in the game an advertisement is offered. The numbers are what the analytics record.
#pragma once

enum class AdVideoSceneName {
  RefreshSkill = 1,
  ShopFreeGold,
  ShopFreeEnergy,
  RankUpgrade,
  RankOfflineExp,
  Revive,
  ExpRecall,
  GetAllSkills,
};

enum class AdInsertSceneName { General = 0 };
