// How a monster takes hits and dies.
#include "battle/effects/game_eff_controller.h"
#include "battle/items/item_controller.h"
#include "battle/run/battle_controller.h"
#include "battle/run/game_playing_data_controller.h"
#include "data/config/item_config.h"
#include "data/entity_data.h"
#include "engine/engine.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_response.h"
#include "monsters/monster_base.h"
#include "screens/run/panel_game.h"
#include "ui/ui_manager.h"
#include "weapons/weapon_eff_helper.h"

// Returns true only for the hit that kills. A monster that is already dying ignores the hit and
// returns false, so the steps of death run once.
bool MonsterBase::OnHurt(const AttackDataRuntime& attackData) {
  if (isDeath) return false;
  BattleController::Instance()->PlayHurtSound();

  float damage = attackData.attackValue;
  // The reduction is a percentage: with 25, a hit of 40 becomes 40 - 40 * 25 * 0.01 = 30. Zero or
  // less leaves the hit as it is.
  if (DamageReduction > 0) damage -= damage * static_cast<float>(DamageReduction) * 0.01f;
  blood -= damage;
  if (IsBoss) {
    ShowBossLife(false);
  } else {
    PlayAnime("hit", false);
  }
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::Panel_Message_ShowHurtValue, damage, ePosition,
                                            attackData.isCritical);
  // Exactly 0 blood counts as dead.
  if (blood > 0) {
    DoHurtAnim();
    return false;
  }

  // This sets isDeath before drops, events and the callback run, so a further hit that one of them
  // causes is turned away at the top.
  OnDeathBefore();
  OnDeath(attackData);
  GameResponse::Get().OnMonsterDeath(soleID);
  if (deathCallBack) deathCallBack();
  return true;
}

void MonsterBase::ShowBossLife(bool openHud) const {
  if (!data_config) return;
  if (Panel_Game* hud = UIManager::Instance()->GetWindow<Panel_Game>(openHud, openHud)) {
    // The killing hit can push blood below zero, so the bar is given 0 at the least.
    hud->SetBossBar(std::max(blood, 0.0f), data_config->life);
  }
}

void MonsterBase::OnDeathBefore() {
  // A monster with IsKillCount set dies without adding to the tally.
  if (!IsKillCount) {
    GamePlayingDataController& tallies = *GamePlayingDataController::Instance();
    tallies.SetKillValue(tallies.KillValue() + 1);
  }
  isDeath = true;
  SetEnabled(false);
  ResetSkeletonColor();
  bodyDeadAction();
  GameEffController::Instance()->ClearMonsterFollowEff(*this);
  WeaponEffHelper::ClearMonsterBuffTimer(*this);
}

void MonsterBase::OnDeath(const AttackDataRuntime&) {
  // The configured chance is a percentage: 30 becomes 0.3.
  const float chance = static_cast<float>(breakAbleItemConfig->monsterExballProbability) * 0.01f;
  ItemController::Instance()->DropItem(ePosition, dropItem, 1, chance);
  PlayDeathTween([this] { ReturnToMonsterPool(); });
}

// Everything that was ever handed out listens, including what is back in its pool.
void MonsterBase::OnKillAll() {
  // One that waits in its pool is inactive and must not die again.
  if (node().IsActive()) SetDeath();
}

// Death without a hit: the tally and the clean-up of OnDeathBefore still happen, but there is no
// drop, no OnMonsterDeath and no deathCallBack.
void MonsterBase::SetDeath() {
  if (isDeath) return;
  OnDeathBefore();
  PlayDeathTween([this] { ReturnToMonsterPool(); });
}

void MonsterBase::PlayDeathTween(Action end) {
  moveTween.Pause();
  // An empty action leaves the sequence's earlier completion in place. It has to be set before the
  // restart.
  if (end) deathSequence.OnComplete(std::move(end));
  deathSequence.Restart();
}

void MonsterBase::SetDeathCallBack(Action action) {
  // An empty action is ignored, so this cannot be used to clear a callback.
  if (action) deathCallBack = std::move(action);
}
