/*
 * Holds what the player carries, as one list of weapons and one of buffs, and keeps the battle in
 * step with it. Changes to weapons go both to the list and to the weapon slots, while buffs are
 * first applied to the player and then recorded at the level the player reports. The end of a wave
 * writes levels and types to the profile; loading replays them through the same calls that play
 * uses, which rebuilds the texts and images from the configs.
 */
#include "data/backpack_controller.h"

#include <algorithm>

#include "battle/player/player_controller.h"
#include "battle/run/battle_controller.h"
#include "data/config/config_controller.h"
#include "data/config/player_config.h"
#include "data/config/weapon_config.h"
#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "framework/events/event_dispatcher.h"
#include "weapons/weapon_behav.h"

REGISTER_COMPONENT(BackPackController);

namespace {

IWeaponBehav& WeaponSlots() { return *BattleController::Instance()->WeaponBehaviour; }

const CardConfig& Cards() { return *ConfigController::Instance()->cardConfig; }

// Throws when the type has no looks. Callers build the entry before they touch the slots, so a
// failure leaves the slots as they were.
WeaponData EntryFor(WeaponType type, int level) {
  const SingleWeaponData* looks = ConfigController::Instance()->WeaponResConfig->GetWeaponData(type, level);
  if (!looks) throw std::out_of_range(fmt::format("WeaponResConfig has no looks for {}", EnumName(type)));
  return {level, type, looks->description, looks->main_weaponImg, looks->other_weaponImg};
}

BuffData EntryFor(const CardConfig_Buff& card, int level) {
  return {level, card.type, card.GetDetial(level), card.levelImage};
}

// Null when there is none.
template <class List, class Type>
auto* FirstOfType(List& list, Type type) {
  const auto entry = std::ranges::find(list, type, &List::value_type::type);
  return entry == list.end() ? nullptr : &*entry;
}

}  // namespace

void BuffData::SetData(int newLevel, PlayerGrowType newType, std::string newDetial, Ref<Sprite> newImage) {
  *this = {newLevel, newType, std::move(newDetial), newImage};
}

void BackPackController::OnInit() {
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::WaveEnd, this, &BackPackController::BackPackSave);
}

const WeaponData* BackPackController::TryGetPlayerWeaponData(WeaponType t) const {
  return FirstOfType(weapons, t);
}

const WeaponData* BackPackController::GetPlayerWeaponData(WeaponType t) const {
  const WeaponData* weapon = TryGetPlayerWeaponData(t);
  if (!weapon) Log::Warning("背包weapon中不存在{}", EnumName(t));
  return weapon;
}

std::vector<WeaponData> BackPackController::GetPlayerWeaponData(bool isTypeFiltrate) const {
  std::vector<WeaponData> listed;
  for (const WeaponData& weapon : weapons) {
    // With the filter on, the first weapon of each type stands for the rest: carrying A, A, B
    // lists A, B.
    if (!isTypeFiltrate || !FirstOfType(listed, weapon.type)) listed.push_back(weapon);
  }
  return listed;
}

const BuffData* BackPackController::GetPlayerBuffData(PlayerGrowType t) const {
  const BuffData* buff = FirstOfType(buffs, t);
  if (!buff) Log::Warning("背包buff读取错误");
  return buff;
}

// Weapons of the same type each take up a place.
bool BackPackController::IsWeaponFull() const { return weapons.size() >= GameData::kMaxWeapons; }

// A further copy of a type already carried joins at that type's level: with one at level 3, the
// new one starts at 3 too. A type not yet carried starts at 0, and a full backpack ignores the
// call.
void BackPackController::PickUpGun(WeaponType weaponType) {
  if (IsWeaponFull()) return;
  int level = 0;
  for (const WeaponData& carried : weapons) {
    if (carried.type == weaponType) level = carried.level;
  }
  weapons.push_back(EntryFor(weaponType, level));
  WeaponSlots().PickUpGun(weaponType, level);
}

// Raises all copies of the type together, which is why PickUpGun can take its level from any of
// them.
void BackPackController::UpGradeWeapon(WeaponType weaponType, int targetLv) {
  for (WeaponData& weapon : weapons) {
    if (weapon.type == weaponType) weapon = EntryFor(weaponType, targetLv);
  }
  WeaponSlots().UpGradeWeapon(weaponType, targetLv);
}

// Grows the player `time` times and then records the level reached. With `time` 0 nothing grows
// but the buff is still recorded, which is how buffs saved at level 0 return on loading. A type
// without a card grows the player and leaves no entry.
void BackPackController::PlayerDataGrow(PlayerGrowType type, int time) {
  PlayerBase& player = *PlayerController::APlayerController();
  for (int i = 0; i < time; ++i) player.PlayerDataGrow(type);
  if (const CardConfig_Buff* card = Cards().buffDictionart.Find(type))
    StoreBuff(EntryFor(*card, player.GetLevel(type)));
}

void BackPackController::BackPackSave() {
  GameData& profile = GameSaveController::Instance()->GData();
  profile.buffData.clear();
  profile.weaponData.clear();
  for (const BuffData& buff : buffs) profile.buffData.push_back({buff.level, buff.type});
  for (const WeaponData& weapon : weapons) profile.weaponData.push_back({weapon.level, weapon.type});
}

// Replays the saved growth on top of the player's present levels, so it expects a player who has
// not grown yet.
void BackPackController::BackPackLoad() {
  const GameData& profile = GameSaveController::Instance()->GData();
  weapons.clear();
  buffs.clear();

  for (const BuffSaveData& buff : profile.buffData) PlayerDataGrow(buff.type, buff.level);
  if (profile.buffData.empty()) AddLevelZeroBuffs();

  if (profile.weaponData.empty()) return SetInitWeapon(WeaponType::Pistol);
  WeaponSlots().ClearWeapon();
  // For two copies saved at level 3, the first is picked up at 0 and raised to 3; the second then
  // joins at 3 and the upgrade changes nothing more.
  for (const WeaponSaveData& weapon : profile.weaponData) {
    PickUpGun(weapon.type);
    UpGradeWeapon(weapon.type, weapon.level);
  }
}

void BackPackController::SetInitWeapon(WeaponType /*weaponType*/) {
  WeaponData& pistol = weapons.emplace_back(EntryFor(WeaponType::Pistol, 0));
  // Applies to this starting entry alone; an upgrade replaces the whole entry and brings the
  // second image back.
  pistol.other_weaponImg = nullptr;
  WeaponSlots().PickUpGun(WeaponType::Pistol, 0);
}

// Leaves the backpack without any weapon, so a starting one has to be given afterwards.
void BackPackController::ResetBackPack() {
  weapons.clear();
  buffs.clear();
  DataReset();
}

void BackPackController::DataReset() {
  AddLevelZeroBuffs();
  WeaponSlots().ClearWeapon();
}

void BackPackController::AddLevelZeroBuffs() {
  for (const CardConfig_Buff& card : Cards().buffList) StoreBuff(EntryFor(card, 0));
}

// Keeps one entry for each type, unlike the weapons: a known buff is overwritten where it stands,
// so the order of the list does not change.
void BackPackController::StoreBuff(BuffData buff) {
  BuffData* known = FirstOfType(buffs, buff.type);
  (known ? *known : buffs.emplace_back()) = std::move(buff);
}
