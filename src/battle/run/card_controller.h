#pragma once

#include <vector>

#include "data/backpack_controller.h"
#include "data/weapon_kinds.h"
#include "framework/core/scene_singleton.h"

class ChooseLoader;
class PlayerDataConfig;

// Deals the cards of the level-up window: stat upgrades, new weapons and weapon upgrades, each entry of
// the three pools as likely as any other. A weapon box uses the same window.
class CardController : public SceneSingleton<CardController> {
 public:
  // Fills up to three slots; false when there is nothing left to offer.
  bool ChooseCard(bool chosseGoodThing = false);
  // Offers three weapons and shows the window, unless the backpack is full.
  void ChooseWeapon();
  // Takes every card of the latest deal.
  void GetAll();

  void InitPickUpRuntimeFilter() { runtime_pickup_filter = filter; }
  void InitUpGradeRuntimeFilter(const std::vector<BuffData>& buffs, const std::vector<WeaponData>& weapons);
  void ExcludePickUpRuntimeFilter(WeaponType type);
  void ExcludeUpGradeWeaponRuntimeFilter(WeaponType type);
  void ExcludeUpGradeGrowRuntimeFilter(PlayerGrowType type);
  void ProcessWeapon(ChooseLoader& slot, WeaponType targetWeaponType, int targetWeaponLv, bool isInBackPack,
                     bool isPickUpGun);

  // The kinds that may be offered as new weapons, in the order of their card places (data/weapon_kinds.h).
  const std::vector<WeaponType> filter = OfferedWeapons();
  std::vector<WeaponType> runtime_pickup_filter;
  std::vector<WeaponType> runtime_upgrade_weapon_filter;
  std::vector<PlayerGrowType> runtime_upgrade_grow_filter;
  std::vector<WeaponType> card;  // what the latest weapon box offered

 protected:
  void OnInit() override;

 private:
  int CountOffers() const;
  void DealStat(ChooseLoader& slot, PlayerGrowType stat);
  void DealUpgrade(ChooseLoader& slot, WeaponType type);
  void DealFromBox(ChooseLoader& slot, WeaponType type);

  Ref<PlayerDataConfig> playerDataConfig;
  int dealtCount = 0;
};
