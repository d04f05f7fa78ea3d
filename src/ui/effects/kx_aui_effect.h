#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/window/kx_ui_helper.h"

class Drawable;
class ParticleEmitter;
class RigPlayer;

// The particles and rigs at and below its node, played as one effect inside a window.
class KX_AUIEffect : public Component {
 public:
  struct RenderInfo {
    void Describe(Fields& fields);

    int renderQueue = 10001;  // the sorting order alone decides what is in front
    int sortingOrder = 0;
  };

  void Describe(Fields& fields) override;

  void Play();
  void Pause();
  // Also deactivates the node.
  void Stop();
  bool IsPlaying() const { return m_IsPlaying; }
  // With 0 or less it lives until everything in it has finished.
  void SetLifeTimeMax(float seconds) { m_LifeTimeMax = seconds; }

  bool useRenderInfo = false;
  RenderInfo renderInfo;
  bool checkDisable = true;  // whether it stops by itself

 protected:
  void Created() override { Init(); }
  void Disabled() override;
  void Frame() override;
  virtual void Init();
  virtual void CheckDisable(float deltaTime);

 private:
  bool m_IsBillboard = false;
  float m_LifeTimeMax = -1;
  float m_LifeTimer = 0;
  std::vector<Ref<ParticleEmitter>> m_ParticleSystems;
  std::vector<Ref<RigPlayer>> m_Animations;
  bool m_IsInit = false;
  bool m_IsPlaying = false;
};

// Lets the window manager sort the emitter or the rig on its node among the window's canvases.
class KX_UIEffectRenderSort final : public Component, public KX_RenderSort {
 public:
  int sortingOrder() override;
  void SetSortingOrder(int order) override;

 private:
  void Created() override { Init(); }

  void Init();

  Ref<Drawable> m_PSRenderer;
  bool m_IsInit = false;
};
