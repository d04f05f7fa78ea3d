/*
 * Gathers the emitters and skeletons below the node into the lists that EffectParts plays, pauses
 * and stops as one. After that it only recolours the emitters and, for a billboard, turns the node
 * late in each frame. The pooled kind adds its pool figures to the fields and hands itself back
 * from OnStop.
 */
#include "framework/components/kx_effect.h"

#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"

REGISTER_COMPONENT(KXEffect);
REGISTER_COMPONENT(KXPoolEffect);

void KXEffect::Describe(Fields& fields) {
  fields("checkDisable", checkDisable);
  fields("m_IsBillboard", m_IsBillboard);
  fields("m_LifeTimeMax", m_LifeTimeMax);
}

void KXEffect::Init() {
  // The flag is set before gathering, so a second call returns here and no part is listed twice.
  if (std::exchange(m_IsInit, true)) return;
  for (ParticleEmitter* emitter : node().GetAllBelow<ParticleEmitter>()) m_ParticleSystems.push_back(emitter);
  for (Skeleton* animation : node().GetAllBelow<Skeleton>()) m_Animations.push_back(animation);
}

void KXEffect::SetColor(Color color) {
  for (const Ref<ParticleEmitter>& emitter : m_ParticleSystems) {
    if (emitter) emitter->color = color;
  }
}

void KXEffect::LateFrame() {
  // A null camera stands for both cases that leave the node as it is: not a billboard, or no main
  // camera.
  if (const Camera* camera = m_IsBillboard ? Camera::Main() : nullptr)
    node().SetRight(camera->node().Right());
}

void KXPoolEffect::PoolInfo::Describe(Fields& fields) {
  fields("preInitCount", preInitCount);
  fields("increaseCount", increaseCount);
  fields("maxCount", maxCount);
}

void KXPoolEffect::Describe(Fields& fields) {
  KXEffect::Describe(fields);
  fields("m_PoolInfo", m_PoolInfo);
}

void KXPoolEffect::OnStop() {
  // A copy, since being taken back clears the original.
  if (const auto putback = poolContext ? poolContext->putback : nullptr) putback(this);
}
