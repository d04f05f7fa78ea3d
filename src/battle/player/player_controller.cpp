/*
 * Turns joystick signals and held keys into the same three calls, begin, move and end, which set
 * the animation and step the hero. Steps go through MoveTo, which clamps the position to the map
 * and refreshes the cached positions that other battle code reads. Hits arrive through OnHurt,
 * which ends in Die when the life runs out. Die closes the wave by way of shared events, so the
 * weapons and bullets are stopped by their own listeners and not from here.
 */
#include "battle/player/player_controller.h"

#include <array>

#include "battle/battle_windows.h"
#include "battle/effects/game_eff_controller.h"
#include "battle/player/player_base_data.h"
#include "battle/player/player_hurt_check.h"
#include "battle/run/map_controller.h"
#include "battle/run/wave_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_response.h"
#include "framework/helpers/utils.h"
#include "framework/sound/kx_music_mgr.h"
#include "screens/run/panel_fail.h"
#include "screens/run/panel_game.h"
#include "weapons/vice_weapon.h"

REGISTER_COMPONENT(PlayerController);
REGISTER_COMPONENT(PlayerBaseData);
REGISTER_COMPONENT(PlayerHurtCheck);

namespace {

constexpr float kAnimationSpeed = 2.5f;
constexpr Color kMissColor{1, 1, 0, 1};
constexpr Color kHurtColor{197 / 255.f, 17 / 255.f, 22 / 255.f, 1};
constexpr float kHurtVolume = 0.3f;
constexpr std::array<std::string_view, 4> kHurtSounds{
    "bullet_impact_body_flesh_05", "bullet_impact_body_flesh_06", "bullet_impact_body_flesh_07",
    "bullet_impact_body_flesh_08"};

}  // namespace

void PlayerHurtCheck::Describe(Fields& fields) { fields("mPlayer", mPlayer); }

void PlayerController::Describe(Fields& fields) {
  PlayerBase::Describe(fields);
  fields("moveObj", moveObj);
  fields("bodyCenter", bodyCenter);
  fields("mSkeletonAnimation", mSkeletonAnimation);
  fields("viceWeapon", viceWeapon);
  fields("mBodyWidth", mBodyWidth);
  fields("mBodyHeight", mBodyHeight);
}

// Needs moveObj and bodyCenter to be set already. The positions are noted before the hero is
// published through APlayerController, so whoever finds it there also finds valid positions.
void PlayerController::Created() {
  PlayerBase::Created();
  NotePosition();
  APlayerController() = this;
  Hud().player = &node();

  GameUIResponse& joystick = GameUIResponse::Get();
  joystick.OnPlayerMove.Add(this, &PlayerController::OnPlayerMove);
  joystick.OnPlayerBeginMove.Add(this, &PlayerController::OnPlayerBeginMove);
  joystick.OnPlayerEndMove.Add(this, &PlayerController::OnPlayerEndMove);
  // Every run begins in the middle of its map, wherever the last one ended.
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::LevelStart, this, [this] { MoveTo({0, 0}); });
}

void PlayerController::Started() { PlayAnime("idle", true); }

void PlayerController::Frame() {
  ReadKeys();
  LifeRevert();
}

void PlayerController::ReadKeys() {
  const bool isWalking =
      IsCanMove && std::ranges::any_of(std::array{Key::W, Key::A, Key::S, Key::D}, Input::IsHeld);
  // Begin and end are called only when the walking state flips, not on every frame that a key is
  // held. Losing IsCanMove also counts as letting go of the keys.
  if (isWalking != IsKeyBoardMovingState) {
    isWalking ? OnPlayerBeginMove() : OnPlayerEndMove();
    IsKeyBoardMovingState = isWalking;
  }
  const Vec2 axes = Input::Axes();
  if (isWalking && axes != Vec2(0)) OnPlayerMove(axes.x, axes.y);
}

void PlayerController::OnPlayerBeginMove() {
  if (!IsCanMove) return;
  PlayAnime("run", true);
  OnPlayerBeginMoveEvent();
}

void PlayerController::OnPlayerEndMove() {
  PlayAnime("idle", true);
  OnPlayerEndMoveEvent();
}

void PlayerController::OnPlayerMove(float x, float y) {
  if (!IsCanMove) return;
  // The joystick can go on moving after idle was forced by SetMoveEnable, so the run is restored
  // here. Checking the name first keeps the animation from restarting at each step.
  if (currentAnimName != "run") PlayAnime("run", true);
  if (!moveObj) return;

  // The rig faces left at scale +1.
  if (x != 0 && mSkeletonAnimation) {
    // A purely vertical step has x = 0 and keeps the last facing.
    mSkeletonAnimation->node().SetLocalScale({x > 0 ? -1 : 1, moveObj->LocalScale().y});
  }
  // Normalizing makes a diagonal no faster than a straight step: (3, 4) becomes (0.6, 0.8).
  eWalkDir = Normalized({x, y});
  MoveTo(moveObj->Position() + eWalkDir * (Time::Delta() * maxMoveSpeed * speedMul));
}

// Does not look at IsCanMove, so LevelStart can place the hero while walking is disabled.
void PlayerController::MoveTo(Vec2 position) {
  moveObj->SetPosition(CheckLimit(position));
  NotePosition();
}

Vec2 PlayerController::CheckLimit(Vec2 position) const {
  // The position is the bottom middle of the body: a width of 1.5 and a height of 2 span from
  // (-0.75, 0) to (0.75, 2) around it.
  return MapController::Instance()->KeepInside(position,
                                               {{-mBodyWidth / 2, 0}, {mBodyWidth / 2, mBodyHeight}});
}

// Both are copies, so code that moves moveObj by another way than MoveTo leaves them stale until
// the next call.
void PlayerController::NotePosition() {
  ePosition = moveObj->Position();
  eBodyCenterPostion = bodyCenter->Position();
}

void PlayerController::SetMoveEnable(bool canMove) {
  if (canMove == IsCanMove) return;
  // Listeners are told before the flag changes and still read the old IsCanMove. OnPlayerEndMove
  // has no such guard as the other two calls, so it can put the hero in idle after the flag is
  // cleared.
  GameResponse::Get().OnSetPlayerMoveEnable(canMove);
  IsCanMove = canMove;
  if (!canMove) OnPlayerEndMove();
}

void PlayerController::PlayAnime(std::string_view animName, bool isLoop) {
  currentAnimName = animName;
  if (mSkeletonAnimation) mSkeletonAnimation->Play(0, animName, isLoop).speed = kAnimationSpeed;
}

void PlayerController::OnHurt(float damage) {
  if (isInvulnerable) return;
  // A dodge ends the hit here, with no life lost, no sound and no effect.
  if (Utils::DrawACard(dodge, 100)) return ShowFloating("Miss", node().Position(), kMissColor);

  AddlayerLife(-damage);
  ShowFloating(damage, node().Position(), kHurtColor);
  Hud().TriggerHurtBackGround();
  KXMusicMgr::Instance()->PlaySound2D(kHurtSounds[CosmeticRandom().Int(0, std::ssize(kHurtSounds))], false,
                                      kHurtVolume);
  GameEffController::Instance()->PlayParticleEff("shouji", bodyCenter->Position(), 1,
                                                 GameSortLayerType::SceneEffect);
  // Tested after the feedback, so that the killing hit is shown and heard like the others.
  if (nowlife <= 0) Die();
}

void PlayerController::Die() {
  GameResponse::Get().Monster_SetDeath();
  // BattleController answers WaveEnd by recycling thrown objects, bullets and effects and by
  // disabling the weapon.
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::WaveEnd);
  nowlife = maxlife;
  Panel_Fail::ShowForDeath();
  WaveController::Instance()->ReportFinish(false);
}
