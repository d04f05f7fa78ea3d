/*
 * Runs a beam as one repeating routine: track the target, hold still, fire, report, begin again.
 * The routine opens and closes the hitbox, but the hitbox also closes itself when it touches the
 * hero, while the beam stays thick until the firing time is over. The target must be set before
 * TurnOn, because the first aiming step reads its position.
 */
#include "monsters/projectiles/laster.h"

#include "battle/player/player_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "monsters/player_contact.h"
#include "monsters/projectiles/gun_picture.h"

REGISTER_COMPONENT(LasterAttackCheck);
REGISTER_COMPONENT(Laster);

namespace {

constexpr float kFiringSeconds = 0.5f;

}  // namespace

void LasterAttackCheck::Describe(Fields& fields) { fields("attackValue", attackValue); }

void LasterAttackCheck::Created() { trigger = node().Get<BoxCollider>(); }

void LasterAttackCheck::EnableLaster() {
  if (attackValue == 0 || !trigger) Log::Error("MonsterAttackCheck monster or trigger is null//0!");
  if (trigger) trigger->SetEnabled(true);
}

void LasterAttackCheck::DisableLaster() {
  if (trigger) trigger->SetEnabled(false);
}

void LasterAttackCheck::TriggerEntered(Collider& other) {
  if (PlayerController* player = PlayerBehind(other)) {
    player->OnHurt(attackValue);
    // Closing here limits the firing to one hit; the next EnableLaster opens it again.
    DisableLaster();
  }
}

void Laster::Describe(Fields& fields) {
  fields("LasterSelf", LasterSelf);
  fields("lasterScaler", lasterScaler);
  fields("yScaleAim", yScaleAim);
  fields("yScaleShoot", yScaleShoot);
  fields("aimShootTime", aimShootTime);
  fields("readyWaitTime", readyWaitTime);
  fields("lasterAttackCheck", lasterAttackCheck);
  fields("gunImg", gunImg);
}

// A new aiming time counts from the next round or the next TurnOn, where the timer is loaded from
// it; the aiming under way keeps its old count.
void Laster::SetData(Node& _aim, Action callBack, float _aimTime, float _waitTime, float attackValue) {
  SetData(_aim, std::move(callBack));
  aimShootTime = _aimTime;
  readyWaitTime = _waitTime;
  lasterAttackCheck->SetData(attackValue);
}

void Laster::SetData(Node& _aim, Action callBack) {
  aim = &_aim;
  if (!finishCallBack) finishCallBack = std::move(callBack);
}

void Laster::TurnOn() {
  isRuning = true;
  timer = aimShootTime;
  LasterSelf->SetActive(true);
  // A restart in the middle of a firing must not leave the aim line armed.
  lasterAttackCheck->DisableLaster();
  // An old routine has to stop first, or two would count down the same timer.
  StopAllRoutines();
  StartRoutine(ShootLaster());
}

void Laster::TurnOff() {
  isRuning = false;
  StopAllRoutines();
  LasterSelf->SetActive(false);
}

void Laster::ImgAdjustment(int adjust) { adjustScale = KeepUpright(gunImg.Get(), adjust); }

Routine Laster::ShootLaster() {
  while (isRuning) {
    // Thickness and direction are set again each frame of aiming. With an aiming time of 0 this
    // loop is skipped and the beam keeps its last direction.
    while (timer > 0) {
      SetThickness(yScaleAim);
      LasterSelf->SetRight(aim->Position() - LasterSelf->Position());
      co_yield NextFrame();
      timer -= Time::Delta();
    }
    // The beam is not turned from here on, so it fires where it pointed in the last frame of
    // aiming.
    co_yield Seconds(readyWaitTime);

    SetThickness(yScaleShoot);
    lasterAttackCheck->EnableLaster();
    co_yield Seconds(kFiringSeconds);

    lasterAttackCheck->DisableLaster();
    timer = aimShootTime;
    if (finishCallBack) finishCallBack();
    co_yield NextFrame();
    // The frame between two rounds is taken off the new aiming time: 1 second with a frame of 0.02
    // leaves 0.98.
    timer -= Time::Delta();
  }
}

// Reads x back and keeps it, so the length of the beam does not change.
void Laster::SetThickness(float scale) { lasterScaler->SetLocalScale({lasterScaler->LocalScale().x, scale}); }
