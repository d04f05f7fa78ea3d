#pragma once

#include "engine/core/color.h"
#include "framework/components/effect_parts.h"
#include "framework/pools/kx_pool_obj.h"

class Skeleton;

// Plays the emitters and skeletons below its node as one effect, and may turn with the main camera.
class KXEffect : public EffectParts<Skeleton> {
 public:
  void Describe(Fields& fields) override;

  // Of the particles born from now on.
  void SetColor(Color color);

 protected:
  void Init() override;
  void LateFrame() override;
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
