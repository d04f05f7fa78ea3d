#pragma once

#include "battle/spawning/monster_registry.h"
#include "framework/core/scene_singleton.h"

class BreakAbleItem;
class BreakAbleItemConfig;

// Places crates just outside the view, at random seconds of a run and up to a cap.
class BreakAbleItemController : public SceneSingleton<BreakAbleItemController> {
 public:
  // Spreads the expected number of crates over the current map's seconds.
  void Refresh();
  void SpawnBreakAbleItem_SecondPercent();
  void InstantiateMonster_BreakAbleItem();
  void RemoveBreakAbleItem(const BreakAbleItem& box);

  // No crate appears in a run's last seconds.
  static constexpr int kQuietSeconds = 10;

  Ref<BreakAbleItemConfig> breakAbleItemConfig;
  float waveSecondAll = 0;  // the seconds in which crates may appear
  float secondPercent = 0;  // the chance of one in each
  MonsterRegistry breakAbleItemDic;

 protected:
  void OnInit() override;

 private:
  Routine PlaceBox();
};
