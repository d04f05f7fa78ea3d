/*
 * Shows one map picture at a time and keeps the shared lock in step with it. A step clamps the
 * position, switches the pictures, writes the map to the wave controller and then settles the
 * lock; RefreshByPlayerRecord goes the other way and finds the position from the controller's map.
 * The first look at an unlocked map also schedules the lock's opening, whose delayed steps check
 * the controller's map again before they touch the lock.
 */
#include "screens/menu/battle/panel_main_back_ground.h"

#include <algorithm>

#include "battle/run/wave_controller.h"
#include "data/profile/game_save_controller.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "framework/routines/routine_ctr.h"

REGISTER_COMPONENT(Panel_Main_BackGround);

namespace {

constexpr std::string_view kUnlockState = "lock anime";
constexpr float kUnlockDelay = 0.3f;
constexpr float kUnlockSeconds = 1.3f;

WaveType ShownMap() { return WaveController::Instance()->waveType; }

}  // namespace

void BackGroundImageWaveType::Describe(Fields& fields) {
  fields("type", type);
  fields("backGround", backGround);
}

void Panel_Main_BackGround::Describe(Fields& fields) {
  fields("WaveBackGroundList", WaveBackGroundList);
  fields("lockObjUI", lockObjUI);
  fields("lockAnim", lockAnim);
}

void Panel_Main_BackGround::RefreshByPlayerRecord() {
  for (int i = 0; i <= LastPosition(); ++i) {
    const bool isShown = WaveBackGroundList[i].type == ShownMap();
    WaveBackGroundList[i].backGround->SetActive(isShown);
    if (isShown) currentPosIndex = i;
  }
  CheckLevelUnLockState();
}

void Panel_Main_BackGround::Step(int by) {
  // With three maps, a step right from position 2 gives 3 and is clamped back to 2.
  currentPosIndex = std::clamp(currentPosIndex + by, 0, LastPosition());
  SetBackGround(currentPosIndex);
}

void Panel_Main_BackGround::SetBackGround(int pos) {
  for (int i = 0; i <= LastPosition(); ++i) WaveBackGroundList[i].backGround->SetActive(i == pos);
  WaveController::Instance()->waveType = WaveBackGroundList.at(pos).type;
  CheckLevelUnLockState();
}

void Panel_Main_BackGround::CheckLevelUnLockState() {
  GameSaveController& save = *GameSaveController::Instance();
  const WaveType map = ShownMap();
  const bool isUnlocked = save.IsUnLockBigLevel(map);
  const bool isNews = isUnlocked && !save.IsUnLockBigLevelAnim(map);
  lockObjUI->SetActive(!isUnlocked || isNews);
  // Needed for locked maps too, as an opening begun on another map may still be playing.
  StopAnim();
  if (!isNews) return;
  ScheduleUnlocking(map);
  // Recorded at scheduling, not at the end, so a player who moves on early finds the map without a
  // lock on return.
  save.SaveUnLockBigLevelAnim(map);
}

// All maps share the one lock, so each step must leave it alone once the player has moved on.
void Panel_Main_BackGround::ScheduleUnlocking(WaveType map) {
  // The lock starts to open after 0.3 seconds and is hidden 1.3 later, at 1.6.
  RoutineCtr::DelayDoAction(kUnlockDelay, [self = Ref<Panel_Main_BackGround>(this), map] {
    if (!self || ShownMap() != map) return;
    self->PlayAnim();
    RoutineCtr::DelayDoAction(kUnlockSeconds, [self, map] {
      if (self && ShownMap() == map) self->lockObjUI->SetActive(false);
    });
  });
}

void Panel_Main_BackGround::PlayAnim() {
  lockAnim->Play(kUnlockState);
  lockAnim->SetEnabled(true);
}

void Panel_Main_BackGround::StopAnim() {
  lockAnim->Play(kUnlockState);
  lockAnim->SetEnabled(false);
}
