/*
 * Plays one weapon at a time against the same immobile hero's crowd and reads its damage from the
 * life the monsters have lost. MeasureWeapons first asks a short-lived session which kinds the
 * cards offer, then gives each kind a session of its own, so nothing carries over between weapons.
 * The two Json functions at the end mirror each other and must keep the same keys.
 */
#include "balance/weapons.h"

#include "balance/run.h"
#include "battle/run/battle_controller.h"
#include "battle/run/card_controller.h"
#include "battle/spawning/monster_factory.h"
#include "battle/spawning/monster_spawn.h"
#include "engine/engine.h"
#include "framework/events/game_response.h"
#include "monsters/monster_base.h"
#include "playtest/session/cheats.h"
#include "playtest/session/lookups.h"
#include "playtest/session/session.h"
#include "weapons/weapon_base.h"
#include "weapons/weapon_controller.h"

namespace {

constexpr int kChaser = 1;  // the goblin
constexpr int kCrowd = 40;
constexpr float kSturdy = 1e7f;
constexpr double kSettleSeconds = 3;     // for the crowd to close in
constexpr double kMeasuredSeconds = 30;  // a few of the cycles of the weapons that rest

// Holds only while each living monster began with kSturdy life. One that dies drops out of the sum
// with all the damage it took.
double DamageDealt() {
  double damage = 0;
  for (const MonsterBase* monster : MonsterSpawn::Instance()->AllMonsterDict) {
    if (IsLivingMonster(*monster)) damage += kSturdy - monster->blood;
  }
  return damage;
}

// The hero starts with a pistol, which holds its fire unless it is the one measured.
void Arm(WeaponType kind, int level) {
  GiveWeapon(kind, level);
  auto& slots = dynamic_cast<WeaponController&>(*BattleController::Instance()->WeaponBehaviour);
  for (const Ref<WeaponBase>& weapon : slots.totalWeapons)
    weapon->SetWeaponEnable(weapon->CurWeaponType() == kind);
}

double MeasureOne(WeaponType kind, int level, const std::string& assetFolder) {
  Session session({.assetFolder = assetFolder});
  StartRun(session);
  SetGodMode(true);
  // The factory stops before the standing monsters are killed, so none refill the field, and the
  // crowd comes only after a second's wait.
  MonsterSpawn::Instance()->monsterFactory->TurnOff();
  GameResponse::Get().Monster_SetDeath();
  session.Wait(1);
  Arm(kind, level);
  SpawnMonsters(kChaser, kCrowd, kSturdy);
  session.Wait(kSettleSeconds);
  // Damage from the settling time is subtracted: 500 before and 3500 after give 3000 / 30 = 100 a
  // second.
  const double before = DamageDealt();
  session.Wait(kMeasuredSeconds);
  const double perSecond = (DamageDealt() - before) / kMeasuredSeconds;
  session.Quit();
  return perSecond;
}

std::vector<WeaponType> OfferedKinds(const std::string& assetFolder) {
  const Session session({.assetFolder = assetFolder});
  return CardController::Instance()->filter;
}

}  // namespace

std::vector<WeaponDamage> MeasureWeapons(int level, const std::string& assetFolder) {
  const std::vector<WeaponType> offered = OfferedKinds(assetFolder);
  std::vector<WeaponDamage> damages;
  for (const WeaponType kind : offered) damages.push_back({kind, MeasureOne(kind, level, assetFolder)});
  return damages;
}

Json ToJson(const std::vector<WeaponDamage>& damages) {
  Json json = Json::array();
  for (const WeaponDamage& damage : damages) {
    json.push_back({{"kind", EnumName(damage.kind)}, {"perSecond", Rounded(damage.perSecond)}});
  }
  return json;
}

std::vector<WeaponDamage> WeaponDamagesFrom(const Json& json) {
  std::vector<WeaponDamage> damages;
  for (const Json& entry : json) {
    // An unknown kind or a missing key throws here instead of yielding a default entry.
    damages.push_back(
        {ParseEnum<WeaponType>(entry.at("kind").get<std::string>()).value(), entry.at("perSecond")});
  }
  return damages;
}
