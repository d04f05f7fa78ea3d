/*
 * Runs particle emitters and animated figures as one effect, and switches its node off when it is
 * over. Play activates the node and starts the parts; with checkDisable set, each frame then looks
 * whether the lifetime has passed or, without one, whether no part is busy any more.
 */
#include "framework/components/effect_parts.h"

#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/graphics/particle_emitter.h"

namespace {

// A part may have been destroyed since the effect gathered it.
template <class T, class Action>
void ForEachLeft(const std::vector<Ref<T>>& parts, Action action) {
  for (const Ref<T>& part : parts) {
    if (part) action(*part);
  }
}

}  // namespace

template <class Figure>
void EffectParts<Figure>::Play() {
  node().SetActive(true);
  m_IsPlaying = true;
  m_LifeTimer = 0;
  ForEachLeft(m_ParticleSystems, [](ParticleEmitter& emitter) { emitter.Play(); });
  ForEachLeft(m_Animations, [](Figure& figure) {
    // Pause leaves the speed at 0, so it must be restored for the clip to move.
    figure.speed = 1;
    figure.StartFirstClip();
  });
  OnPlay();
}

template <class Figure>
void EffectParts<Figure>::Pause() {
  m_IsPlaying = false;
  ForEachLeft(m_ParticleSystems, [](ParticleEmitter& emitter) { emitter.Pause(); });
  ForEachLeft(m_Animations, [](Figure& figure) { figure.speed = 0; });
}

template <class Figure>
void EffectParts<Figure>::Stop() {
  // Cleared before the node is deactivated, so that a resulting Disabled does not call Stop again.
  m_IsPlaying = false;
  ForEachLeft(m_ParticleSystems, [](ParticleEmitter& emitter) {
    emitter.Stop();
    emitter.Clear();
  });
  ForEachLeft(m_Animations, [](Figure& figure) { figure.StopAll(); });
  node().SetActive(false);
  m_LifeTimer = 0;
  OnStop();
}

template <class Figure>
void EffectParts<Figure>::Disabled() {
  if (m_IsPlaying) Stop();
}

template <class Figure>
void EffectParts<Figure>::Frame() {
  if (checkDisable) CheckDisable(Time::Delta());
}

template <class Figure>
void EffectParts<Figure>::CheckDisable(float deltaTime) {
  if (m_LifeTimeMax > 0) {
    m_LifeTimer += deltaTime;
    // The tolerance lets a sum of frame times that falls a rounding error short still count as
    // complete.
    if (m_LifeTimer + Time::kTolerance >= m_LifeTimeMax) Stop();
  } else {
    bool busy = false;
    ForEachLeft(m_ParticleSystems, [&busy](const ParticleEmitter& emitter) { busy |= emitter.IsAlive(); });
    ForEachLeft(m_Animations, [&busy](const Figure& figure) { busy |= figure.IsPlaying(); });
    if (!busy) Stop();
  }
}

// The bodies live in this source file, so any further figure type needs its own line here to link.
template class EffectParts<Skeleton>;
template class EffectParts<RigPlayer>;
