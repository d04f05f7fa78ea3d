#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class LasterAttackCheck;

// A fixed pattern of lasers. They show as thin lines, then fire once for half a second and go out.
class LaserMesh : public Component {
 public:
  using Action = std::function<void()>;

  void Describe(Fields& fields) override;

  // The callback runs at the end of each cycle. The first one ever given stays.
  void SetData(Action callBack, float _aimTime, float _waitTime, float attackValue);
  // Starts a cycle afresh.
  void TurnOn();
  void TurnOff();

  bool isRuning = false;
  std::vector<Ref<LasterAttackCheck>> laserAttackCheckList;
  float yScaleAim = 0;
  float yScaleShoot = 1;
  float aimShootTime = 0;   // seconds
  float readyWaitTime = 0;  // seconds more, before it fires
  float timer = 0;
  Action finishCallBack;

 private:
  Routine ShootLaster();
  void SetLasers(float thickness, bool hurting);
};
