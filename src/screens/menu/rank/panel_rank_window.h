#pragma once

#include "engine/scene/component.h"
#include "screens/menu/game_main_panel.h"

class ParticleEmitter;
class PlayerDataConfig;
class RankConfig;
class RankExperienceLoader;
class RankValueLoader;
class UIButton;
class UIImage;
class UIText;
struct RankUpgrade_Experience;
struct SingleRankUpgrade;

// The rank tab: the player's rank and the base stats that it gives, and its experience for sale for gold or
// a video. Every run takes its rank from here.
class Panel_RankWindow : public Component, public IGameMainPanel, public IRedPointWindow {
 public:
  // There from the main menu's creation on.
  static Ref<Panel_RankWindow> Instance();

  void Describe(Fields& fields) override;
  void PanelInit() override;
  void OnBeforeShow() override;
  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Rank; }
  bool CheckRedPointState() override;

  // Climbs as many ranks as it pays for. `time` counts those climbed so far; callers pass 0.
  void AddExperience(int ex, int time);
  void Refresh();
  void GoldUpgrade_GoldBuyEx();
  void GoldUpgrade_ADEx();
  // Rises by one rank.
  void GoldUpgrade();
  void TestUpGradeEff();

  int RankLevel = 0;

 private:
  int HighestRank() const;
  bool CanRise() const { return singleRankUpgradeTemp && RankLevel < HighestRank(); }
  void Grant(const RankUpgrade_Experience& purchase);
  bool TakeRankRow();
  void ShowRank();

  Ref<ParticleEmitter> rankEff;
  Ref<RankValueLoader> AttackValue;
  Ref<RankValueLoader> lifeValue;
  Ref<RankValueLoader> RevertValue;
  Ref<UIText> RankText;
  Ref<UIImage> RankImgl;
  Ref<RankExperienceLoader> rankExperienceLoader;
  Ref<UIButton> GoldUpgradeButton;
  Ref<UIText> goldText_NeedGold;
  Ref<UIText> GoldText_exValue;
  Ref<UIButton> VideoUpgradeButton;
  Ref<UIText> adText_exValue;

  Ref<RankConfig> rankConfig;
  Ref<PlayerDataConfig> playerDataConfig;
  const SingleRankUpgrade* singleRankUpgradeTemp = nullptr;  // the current rank's row
};
