/*
 * Repeats a weapon's turns through one of two routines. CheckShoot alternates Shoot with the pause
 * that the cycle's kind asks for, while CheckMaxShoot runs Shoot again and again without a pause
 * of its own. Started leaves the first one out when StartEndless has already been called.
 */
#include "weapons/thrown/cycle_weapon.h"

#include "battle/player/player_controller.h"
#include "framework/sound/kx_music_mgr.h"
#include "weapons/weapon_hit.h"

Vec2 CycleWeapon::HeroCenter() { return PlayerController::APlayerController()->eBodyCenterPostion; }

void CycleWeapon::PlaySound(std::string_view name, float volume) {
  KXMusicMgr::Instance()->PlaySound2D(name, false, volume);
}

void CycleWeapon::Started() {
  if (!endlessRoutine) cycleRoutine = StartRoutine(CheckShoot());
}

void CycleWeapon::StartEndless() {
  StopRoutine(endlessRoutine);
  endlessRoutine = StartRoutine(CheckMaxShoot());
}

Routine CycleWeapon::CheckShoot() {
  // An aiming one waits for its first target, unless it was made active.
  while (isWeaponAutoAim && !isWeaponActive) co_yield NextFrame();
  for (;;) {
    while (!isWeaponEnable) co_yield NextFrame();
    Routine shoot = Shoot();
    co_yield shoot;
    if (cycle == Cycle::Volley) {
      co_yield Seconds(1 / attribute_ShootSpeed);
    } else {
      EndPhase();
      co_yield idleSecond;
      EndPause();
    }
  }
}

Routine CycleWeapon::CheckMaxShoot() {
  for (;;) {
    while (!isWeaponEnable) co_yield NextFrame();
    Routine shoot = Shoot();
    co_yield shoot;
  }
}

Routine CycleWeapon::Shoot() {
  // The count is taken at the start, so a new level changes the number of steps from the next
  // volley on. The wait also follows the last step: three steps of 0.1 seconds take 0.3 before
  // Shoot ends.
  for (int i = 0, count = bulletCount; i < count; ++i) {
    ShootStep(i);
    co_yield shootFixedSecond;
  }
}

bool CycleWeapon::IsPhaseOver(double beginTime) const {
  return !IsAtTopLevel() && HasPassed(continueTime, beginTime);
}
