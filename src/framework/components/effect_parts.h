#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleEmitter;

// What effects in the world and in windows share: the particle systems and figures below the node,
// played, paused and stopped as one. The effect stops, and deactivates its node, when its lifetime is
// over or, without one, when every part has finished. Figure is Skeleton or RigPlayer. Playing starts
// every figure's clip from its beginning, even one that is playing already.
template <class Figure>
class EffectParts : public Component {
 public:
  void Play();
  // Freezes the picture; the lifetime runs on.
  void Pause();
  void Stop();
  bool IsPlaying() const { return m_IsPlaying; }
  // In seconds; 0 or less for none.
  void SetLifeTimeMax(float seconds) { m_LifeTimeMax = seconds; }

  bool checkDisable = true;  // whether it stops by itself

 protected:
  void Created() override { Init(); }
  void Disabled() override;
  void Frame() override;
  // Gathers the parts, once.
  virtual void Init() = 0;
  virtual void CheckDisable(float deltaTime);
  virtual void OnPlay() {}
  virtual void OnStop() {}

  bool m_IsBillboard = false;
  float m_LifeTimeMax = -1;
  float m_LifeTimer = 0;
  std::vector<Ref<ParticleEmitter>> m_ParticleSystems;
  std::vector<Ref<Figure>> m_Animations;
  bool m_IsInit = false;

 private:
  bool m_IsPlaying = false;
};
