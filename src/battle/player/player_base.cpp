/*
 * Keeps the hero's stats for one run. ResetLevel builds them from the configuration and the rank,
 * PlayerDataGrow raises one per card, and the life methods change nowlife and redraw the bar. The
 * pickup colliders mirror pickRange, so a change to it has to be followed by SetPickUpRange.
 */
#include "battle/player/player_base.h"

#include "battle/battle_windows.h"
#include "battle/run/game_playing_data_controller.h"
#include "data/config/config_controller.h"
#include "data/config/player_config.h"
#include "data/config/rank_config.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "framework/events/event_dispatcher.h"
#include "screens/menu/rank/panel_rank_window.h"
#include "screens/run/panel_game.h"

namespace {

constexpr float kMagnetRadius = 50;
constexpr float kRegenerationSeconds = 1;

// The percentage is taken of the configured base, so steps do not compound: a base of 100 with
// flat 5 and percent 10 goes to 115, then 130.
void Grow(float& stat, int& level, float flat, float base, float percent) {
  stat += flat + base * percent / 100;
  ++level;
}

}  // namespace

void PlayerBase::Describe(Fields& fields) {
  fields("pickCollider", pickCollider);
  fields("pickExpCollider", pickExpCollider);
}

void PlayerBase::Created() {
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::LevelStart, this, &PlayerBase::ResetLevel);
  playerDataConfig = ConfigController::Instance()->playerDataConfig;
  rankConfig = ConfigController::Instance()->rankConfig;
  // The stats are filled at once, so they are usable before the first LevelStart.
  ResetLevel();
}

void PlayerBase::ResetLevel() {
  const PlayerDataConfig& base = *playerDataConfig;
  // No data for the rank counts as no bonus.
  const SingleRankUpgrade* rank = rankConfig->GetRankData(Panel_RankWindow::Instance()->RankLevel);
  maxlife = nowlife = base.maxlife + (rank ? rank->lifeValue : 0);
  revert = base.revert + (rank ? rank->revertValue : 0);
  attackValue = base.attack + (rank ? rank->attackValue : 0);
  pickRange = base.pickRange;
  maxMoveSpeed = base.maxMoveSpeed;
  dodge = base.dodge;
  maxlife_Level = pickRange_Level = maxMoveSpeed_Level = dodge_Level = revert_Level = 0;
  SetPickUpRange();
}

void PlayerBase::PlayerDataGrow(PlayerGrowType type) {
  const PlayerDataConfig& base = *playerDataConfig;
  switch (type) {
    case PlayerGrowType::Hp:
      // Only maxlife grows; nowlife stays until something heals.
      return Grow(maxlife, maxlife_Level, base.lifeGrowth_Value, base.maxlife, base.lifeGrowth_Percent);
    case PlayerGrowType::PickupRange:
      Grow(pickRange, pickRange_Level, base.pickRangeGrowth_Value, base.pickRange,
           base.pickRangeGrowth_Percent);
      return SetPickUpRange();
    case PlayerGrowType::MoveSpeed:
      return Grow(maxMoveSpeed, maxMoveSpeed_Level, base.maxMoveSpeedGrowth_Value, base.maxMoveSpeed,
                  base.maxMoveSpeedGrowth_Percent);
    case PlayerGrowType::Dodge:
      return Grow(dodge, dodge_Level, base.dodgeGrowth_Value, base.dodge, base.dodgeGrowth_Percent);
    case PlayerGrowType::HpRegen:
      return Grow(revert, revert_Level, base.revertGrowth_Value, base.revert, base.revertGrowth_Percent);
  }
}

int PlayerBase::GetLevel(PlayerGrowType type) const {
  switch (type) {
    case PlayerGrowType::Hp:
      return maxlife_Level;
    case PlayerGrowType::PickupRange:
      return pickRange_Level;
    case PlayerGrowType::MoveSpeed:
      return maxMoveSpeed_Level;
    case PlayerGrowType::Dodge:
      return dodge_Level;
    case PlayerGrowType::HpRegen:
      return revert_Level;
  }
  return 0;
}

void PlayerBase::AddlayerLife(float now) {
  // At 95 of 100, healing 20 gives 100. Damage may take the value below zero, which callers have
  // to allow for.
  nowlife = std::min(maxlife, nowlife + now);
  Hud().SetLifeBar(maxlife, nowlife);
}

void PlayerBase::ReplyPlayerLife() {
  nowlife = maxlife;
  Hud().SetLifeBar(maxlife, nowlife);
}

void PlayerBase::LifeRevert() {
  // The timer starts at 0, so the first call heals at once and later ones wait out the interval.
  if (revertTimer > 0) {
    revertTimer -= Time::Delta();
    return;
  }
  // A maxlife of 200 with a revert of 2 heals 4 each time. It goes through the virtual
  // AddlayerLife, so an override sees regeneration too.
  AddlayerLife(maxlife * revert / 100);
  revertTimer = kRegenerationSeconds;
}

void PlayerBase::SetPickUpRange() {
  pickCollider->radius = pickRange;
  // A pickup card taken under the magnet would otherwise shrink the wide reach. To end the magnet,
  // isWaveMagnet must be cleared before this is called, or the wide radius stays.
  if (!GamePlayingDataController::Instance()->isWaveMagnet) pickExpCollider->radius = pickRange;
}

// pickRange itself is untouched, so SetPickUpRange can restore the normal reach later.
void PlayerBase::SetExpPickRangeMax() { pickExpCollider->radius = kMagnetRadius; }
