/*
 * Connects the wave and level events to the systems that must react, and answers the battle's
 * questions about monsters, weapon levels and skills. The event side stops the weapon and clears
 * what is in flight at the end of a wave. The query side reads the live monster registry, the
 * player's backpack and the configuration tables afresh at each call, so its answers follow
 * upgrades at once. Weapon queries share one path: LevelOf settles the level, and the matching
 * table row supplies the value.
 */
#include "battle/run/battle_controller.h"

#include <array>

#include "battle/effects/game_eff_controller.h"
#include "battle/player/player_controller.h"
#include "battle/run/map_controller.h"
#include "battle/run/wave_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/backpack_controller.h"
#include "data/config/config_controller.h"
#include "data/config/skill_config.h"
#include "data/config/weapon_upgrade_config.h"
#include "data/profile/game_save_controller.h"
#include "data/weapon_kinds.h"
#include "engine/engine.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_response.h"
#include "framework/sound/kx_music_mgr.h"
#include "monsters/monster_base.h"
#include "services/ads/battle_ad_runtime.h"
#include "weapons/bullets/bullet_controller.h"
#include "weapons/thrown/throw_controller.h"
#include "weapons/weapon_behav.h"
#include "weapons/weapon_eff_helper.h"

REGISTER_COMPONENT(BattleController);

namespace {

constexpr std::array<std::string_view, 4> bgmName{"bgm1", "bgm2", "bgm4", "bgm5"};
// Every hit on a monster plays the first: one knock, the same each time, however many monsters are hit.
constexpr std::array<std::string_view, 8> hurtSound{
    "punch_general_body_impact_02", "punch_general_body_impact_02", "punch_general_body_impact_03",
    "punch_general_body_impact_04", "punch_general_body_impact_05", "punch_general_body_impact_06",
    "punch_general_body_impact_07", "punch_general_body_impact_08"};
constexpr float kMusicVolume = 0.6f;
constexpr float kMusicFadeSeconds = 1;
constexpr float kHurtVolume = 0.3f;
// Caps the search for the nearest monster at a distance of about 1000, whatever range is asked
// for.
constexpr float kFarthestSqr = 999999;

const MonsterRegistry& AllMonsters() { return MonsterSpawn::Instance()->AllMonsterDict; }

bool IsCandidate(const MonsterBase* monster, const MonsterBase* excluded) {
  return !monster->isDeath && monster != excluded;
}

const WeaponUpGradeConfig& Upgrades() { return *ConfigController::Instance()->WeaponUpGradeConfig; }

// A forceLv of 0 or more wins over the owned level, and a negative one means the owned level: with
// level 3 owned, -1 gives 3 and 0 gives 0. A weapon that is not owned counts as level 0. The
// backpack is consulted first, so a missing weapon is logged even when the level is forced.
int LevelOf(WeaponType type, int forceLv) {
  const WeaponData* owned = BackPackController::Instance()->GetPlayerWeaponData(type);
  if (!owned) Log::Error("try get {0} weaponData fail!", EnumName(type));
  if (forceLv >= 0) return forceLv;
  return owned ? owned->level : 0;
}

template <class Row>
const Row& RowOf(const UpGradeConfig<Row>& table, WeaponType type, int forceLv) {
  // A level without a row makes `at` throw; there is no fallback to the nearest one.
  return table.targetConfig.at(LevelOf(type, forceLv));
}

}  // namespace

BattleController::BattleController() = default;
BattleController::~BattleController() = default;

void BattleController::OnInit() {
  GameResponse::Get().OnLoadMap.Add(this, &BattleController::OnLoadMap);
  GameResponse::Get().AllObjectRecycle.Add(this, &BattleController::OnAllObjectRecycle);
  EventDispatcher& events = *EventDispatcher::Instance();
  events.AddEvent(EventNameDataBase::WaveStart, this, &BattleController::OnWaveStart);
  events.AddEvent(EventNameDataBase::WaveEnd, this, &BattleController::OnWaveEnd);
  events.AddEvent(EventNameDataBase::LevelStart, this, &BattleController::OnLevelStart);
  events.AddEvent(EventNameDataBase::LevelEnd, this, &BattleController::OnLevelEnd);
  // The leading :: is needed because the member has the same name as the type and hides it here.
  BattleAdRuntime = std::make_unique<::BattleAdRuntime>();
  WeaponEffHelper::InitWeaponEffBaseCached();
}

// Must be called before the first WaveStart or WaveEnd, since both handlers use the pointer
// without a test. A second registration replaces the first.
void BattleController::RegisterWeaponBehav(IWeaponBehav* weaponBehav) { WeaponBehaviour = weaponBehav; }

void BattleController::OnLoadMap(WaveType type) { MapController::Instance()->SetMap(type); }

void BattleController::OnWaveStart() { WeaponBehaviour->SetWeaponEnable(true); }

void BattleController::OnWaveEnd() {
  ForceRecycle();
  WeaponBehaviour->SetWeaponEnable(false);
}

void BattleController::OnLevelStart() {
  // The counts belong to a whole run, so a level that starts at a later wave keeps them.
  if (WaveController::Instance()->WaveNum != 1) return;
  BattleAdRuntime->CanFreeRefreshBuffChooseCount = 0;
  BattleAdRuntime->ResetRecordShowBuffChooseCount();
}

void BattleController::ForceRecycle() {
  ThrowController::Instance()->ForceRecycle();
  BulletController::Instance()->ForceRecycle();
  GameEffController::Instance()->ForceRecycle();
}

// Takes the first living monster in the registry's order, with no regard to distance. Null when
// none is left, or when the excluded one is the last.
MonsterBase* BattleController::GetAnyAliveMonster(const MonsterBase* excludeObj) const {
  for (MonsterBase* monster : AllMonsters()) {
    if (IsCandidate(monster, excludeObj)) return monster;
  }
  return nullptr;
}

MonsterBase* BattleController::GetMinimumDisMonster(Vec2 centerPos, float searchRange,
                                                    const MonsterBase* excludeObj) const {
  MonsterBase* nearest = nullptr;
  // Distances are compared as squares, and the limit shrinks with each find. With a range of 5 it
  // starts at 25; a monster at distance 3 lowers it to 9, and one at 4 is then passed over.
  float bestSqr = std::min(kFarthestSqr, searchRange * searchRange);
  for (MonsterBase* monster : AllMonsters()) {
    const float distanceSqr = DistanceSqr(monster->ePosition, centerPos);
    // A monster exactly at the limit is accepted, so of two equally near the later one in the
    // registry wins.
    if (!IsCandidate(monster, excludeObj) || distanceSqr > bestSqr) continue;
    nearest = monster;
    bestSqr = distanceSqr;
  }
  return nearest;
}

// Fills the caller's own list and returns it, or null if there is none. Earlier contents are
// dropped, and the result keeps the registry's order: it is filtered by distance, not sorted by
// it.
std::vector<MonsterBase*>* BattleController::GetMonsterByDistance(
    Vec2 centerPos, float searchRange, const MonsterBase* excludeObj,
    std::vector<MonsterBase*>* resultList) const {
  if (!resultList) return nullptr;
  resultList->clear();
  for (MonsterBase* monster : AllMonsters()) {
    if (IsCandidate(monster, excludeObj) && Distance(monster->ePosition, centerPos) <= searchRange) {
      resultList->push_back(monster);
    }
  }
  return resultList;
}

// Weapon types without levels have a fixed attack of 1. LevelOf still runs before that test, so
// such a type is also logged if it is not owned.
float BattleController::GetCurrentAttack(WeaponType type, int forceLv) const {
  const int level = LevelOf(type, forceLv);
  if (!HasLevels(type)) return 1;
  const Single_UpGradeConfig* row = Upgrades().FindRow(type, level);
  if (!row) throw std::out_of_range(fmt::format("{} has no level {}", EnumName(type), level));
  return row->attackUp;
}

// In this and the getters that follow, forceLv works as in LevelOf, and a level that the weapon's
// table lacks throws.
int BattleController::GetPistolKickBackCount(int forceLv) const {
  return RowOf(Upgrades().Pistol, WeaponType::Pistol, forceLv).kickBackCount;
}

int BattleController::GetCrossBowKickBackCount(int forceLv) const {
  return RowOf(Upgrades().CrossBow, WeaponType::CrossBow, forceLv).kickBackCount;
}

int BattleController::GetShotGunBulletCount(int forceLv) const {
  return RowOf(Upgrades().ShotGun, WeaponType::ShotGun, forceLv).bulletCount;
}

float BattleController::GetShotGunAttackAngle(int forceLv) const {
  return RowOf(Upgrades().ShotGun, WeaponType::ShotGun, forceLv).attackAngle;
}

float BattleController::GetSMGShootSpeed(int forceLv) const {
  return RowOf(Upgrades().SMG, WeaponType::SMG, forceLv).shootSpeedUp;
}

float BattleController::GetRocketExplosionRange(int forceLv) const {
  return RowOf(Upgrades().Rocket, WeaponType::Rocket, forceLv).explosionRange;
}

void BattleController::GetMSRBulletRangeAndStrikeCount(int& strikeCount, float& bulletBody,
                                                       int forceLv) const {
  // The row is found before the outputs are written, so they stay untouched if the lookup throws.
  const Single_UpGradeConfig_MSR& row = RowOf(Upgrades().MSR, WeaponType::MSR, forceLv);
  strikeCount = row.strikeCount;
  bulletBody = row.bulletRange;
}

void BattleController::GetFireSecondAndBulletBody(int& fireSecond, float& bulletBody, float& fireDamage,
                                                  int forceLv) const {
  const Single_UpGradeConfig_Fire& row = RowOf(Upgrades().Fire, WeaponType::Fire, forceLv);
  fireSecond = row.fireSecond;
  bulletBody = row.bulletRange;
  fireDamage = row.fireDamage;
}

float BattleController::GetManAttackValue() const {
  const Ref<PlayerController>& player = PlayerController::APlayerController();
  // Until the hero has been made, the attack is 0.
  return player ? player->attackValue : 0;
}

// On false, data is null. On true it points into the configuration, so the caller must not keep it
// longer than that lives.
bool BattleController::TryGetSkillGainData(int skillID, const SkillGainData*& data) const {
  data = nullptr;
  const auto* skill = ConfigController::Instance()->SkillUpGradeConfig->GetUpGradeConfigBySkillID(skillID);
  const int level = GameSaveController::Instance()->CheckCurrentSkillGainLevel(skillID);
  // Levels count from 1, and 0 means not gained. With three entries, level 3 reads index 2 and
  // level 4 is refused.
  if (!skill || level <= 0 || level > std::ssize(skill->skillGainData)) return false;
  data = &skill->skillGainData[level - 1];
  return true;
}

// Takes a fraction and works in whole percents: 0.25 becomes 25, which the draws 0 to 24 out of 0
// to 99 satisfy. Below 0.005 it rounds to 0 and never succeeds; from 1 up it always does.
bool BattleController::GetChange(float percent) const {
  return Random().Int(0, 100) < std::round(percent * 100);
}

void BattleController::PlayGameBGM() {
  const bool isFirstMap = GameSaveController::Instance()->GData().WaveType == WaveType::GrassLand;
  // The grassland keeps the first track. Other maps draw from the whole list, so they can get that
  // one as well.
  const int track = isFirstMap ? 0 : CosmeticRandom().Int(0, std::ssize(bgmName));
  KXMusicMgr::Instance()->PlayBGM(bgmName[track], kMusicVolume);
}

void BattleController::StopBGM() { KXMusicMgr::Instance()->StopBGMFadeOut(kMusicFadeSeconds); }

void BattleController::PlayHurtSound() {
  KXMusicMgr::Instance()->PlaySound2D(hurtSound.front(), false, kHurtVolume);
}

void BattleController::SetMoveEnable(bool canMove) {
  // Needs the hero to exist, unlike GetManAttackValue, which copes with its absence.
  PlayerController::APlayerController()->SetMoveEnable(canMove);
}
