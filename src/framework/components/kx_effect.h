#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "framework/pools/kx_pool_obj.h"

class ParticleEmitter;
class Skeleton;

// Plays the emitters and skeletons below its node as one effect. It stops, and deactivates its node,
// when its lifetime is over or, without one, when they have all finished.
class KXEffect : public Component {
 public:
  void Describe(Fields& fields) override;

  void Play();
  // Freezes the picture; the lifetime runs on.
  void Pause();
  void Stop();
  bool IsPlaying() const { return m_IsPlaying; }

  // In seconds; 0 or less for none.
  void SetLifeTimeMax(float time) { m_LifeTimeMax = time; }
  // Of the particles born from now on.
  void SetColor(Color color);

  bool checkDisable = true;  // whether it stops by itself

 protected:
  void Created() override { Init(); }
  void Disabled() override;
  virtual void Init();
  void Frame() override;
  void LateFrame() override;
  virtual void CheckDisable(float deltaTime);
  virtual void OnPlay() {}
  virtual void OnStop() {}

 private:
  bool m_IsBillboard = false;  // turns with the main camera
  float m_LifeTimeMax = -1;
  float m_LifeTimer = 0;
  std::vector<Ref<ParticleEmitter>> m_ParticleSystems;
  std::vector<Ref<Skeleton>> m_Animations;
  bool m_IsInit = false;
  bool m_IsPlaying = false;
};

// An effect that goes back to its pool when it stops.
class KXPoolEffect : public KXEffect, public KXPoolObj {
 public:
  struct PoolInfo {
    void Describe(Fields& fields);

    int preInitCount = 1;
    int increaseCount = 1;
    int maxCount = -1;
  };

  void Describe(Fields& fields) override;

  void OnSpawn() override {}
  void OnUnspawn() override {}
  int PreInitCountInPool() const override { return m_PoolInfo.preInitCount; }
  int IncreaseCountInPool() const override { return m_PoolInfo.increaseCount; }
  int MaxCountInPool() const override { return m_PoolInfo.maxCount; }
  Node& AttachedObject() const override { return node(); }

 protected:
  void OnStop() override;

 private:
  PoolInfo m_PoolInfo;
};
