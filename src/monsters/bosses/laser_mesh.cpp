/*
 * Drives a group of lasers through one cycle of aiming, waiting and firing, in a single routine.
 * SetData must come before TurnOn, which copies the aim time into the timer. SetLasers switches
 * thickness and damage together, so the thin lines stay harmless.
 */
#include "monsters/bosses/laser_mesh.h"

#include "engine/engine.h"
#include "monsters/projectiles/laster.h"

REGISTER_COMPONENT(LaserMesh);

namespace {

constexpr float kFiringSeconds = 0.5f;

}  // namespace

void LaserMesh::Describe(Fields& fields) {
  fields("laserAttackCheckList", laserAttackCheckList);
  fields("yScaleAim", yScaleAim);
  fields("yScaleShoot", yScaleShoot);
}

void LaserMesh::SetData(Action callBack, float _aimTime, float _waitTime, float attackValue) {
  // Later callbacks are dropped, so whatever the first one captures must outlive its use here.
  if (!finishCallBack) finishCallBack = std::move(callBack);
  aimShootTime = _aimTime;
  readyWaitTime = _waitTime;
  for (const auto& laser : laserAttackCheckList) laser->SetData(attackValue);
}

void LaserMesh::TurnOn() {
  isRuning = true;
  timer = aimShootTime;
  for (const auto& laser : laserAttackCheckList) laser->node().SetActive(true);
  StopAllRoutines();
  StartRoutine(ShootLaster());
}

void LaserMesh::TurnOff() {
  isRuning = false;
  StopAllRoutines();
  for (const auto& laser : laserAttackCheckList) laser->node().SetActive(false);
}

Routine LaserMesh::ShootLaster() {
  SetLasers(yScaleAim, false);
  // With an aim time of 1 and a wait of 0.5, the lasers fire at about 1.5 seconds and go out at
  // about 2.
  while (timer > 0) {
    co_yield NextFrame();
    timer -= Time::Delta();
  }
  co_yield Seconds(readyWaitTime);

  SetLasers(yScaleShoot, true);
  co_yield Seconds(kFiringSeconds);

  SetLasers(yScaleAim, false);
  timer = aimShootTime;
  // TurnOff comes before the callback, so a TurnOn made inside the callback is not undone.
  TurnOff();
  if (finishCallBack) finishCallBack();
}

void LaserMesh::SetLasers(float thickness, bool hurting) {
  for (const auto& laser : laserAttackCheckList) {
    laser->node().SetLocalScale({laser->node().LocalScale().x, thickness});
    hurting ? laser->EnableLaster() : laser->DisableLaster();
  }
}
