#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class BoxCollider;

// The hitbox of a beam. It switches itself off with its first hit, so one firing hurts once.
class LasterAttackCheck : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetData(float _attackValue) { attackValue = _attackValue; }
  void EnableLaster();
  void DisableLaster();

  float attackValue = 0;
  Ref<BoxCollider> trigger;  // on its own node

 protected:
  void Created() override;
  void Enabled() override { DisableLaster(); }
  void TriggerEntered(Collider& other) override;
};

// A laser. While it is on, it follows its target as a thin line, holds still so that the hero can step
// aside, fires for half a second and starts over. Its own node stays active; only the beam is switched.
class Laster : public Component {
 public:
  using Action = std::function<void()>;

  void Describe(Fields& fields) override;

  // The callback runs after each firing. The first one ever given stays.
  void SetData(Node& _aim, Action callBack, float _aimTime, float _waitTime, float attackValue);
  void SetData(Node& _aim, Action callBack);
  void TurnOn();
  void TurnOff();
  // Keeps the picture upright: 1 when the owner faces right, -1 when left.
  void ImgAdjustment(int adjust);

  Ref<Node> LasterSelf;    // the beam, along its x axis
  Ref<Node> lasterScaler;  // the part of it whose y scale is the thickness
  Ref<Node> aim;
  float yScaleAim = 0;
  float yScaleShoot = 1;
  float aimShootTime = 0;   // seconds of aiming
  float readyWaitTime = 0;  // seconds of holding still
  float timer = 0;
  bool isRuning = false;
  Action finishCallBack;
  Ref<LasterAttackCheck> lasterAttackCheck;
  Ref<Node> gunImg;  // none where the emitter is part of the figure
  Vec2 adjustScale{0};

 private:
  Routine ShootLaster();
  void SetThickness(float scale);
};
