#include "framework/components/kx_effect.h"

#include <algorithm>
#include <functional>

#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"

REGISTER_COMPONENT(KXEffect);
REGISTER_COMPONENT(KXPoolEffect);

namespace {

template <class T, class Action>
void ForEachPresent(const std::vector<Ref<T>>& parts, Action&& action) {
  for (const Ref<T>& part : parts) {
    if (part) action(*part);
  }
}

template <class T, class Test>
bool IsAnyPresent(const std::vector<Ref<T>>& parts, Test test) {
  return std::ranges::any_of(parts, [&](const Ref<T>& part) { return part && std::invoke(test, *part); });
}

}  // namespace

void KXEffect::Describe(Fields& fields) {
  fields("checkDisable", checkDisable);
  fields("m_IsBillboard", m_IsBillboard);
  fields("m_LifeTimeMax", m_LifeTimeMax);
}

void KXEffect::Init() {
  if (std::exchange(m_IsInit, true)) return;
  for (ParticleEmitter* emitter : node().GetAllBelow<ParticleEmitter>()) m_ParticleSystems.push_back(emitter);
  for (Skeleton* animation : node().GetAllBelow<Skeleton>()) m_Animations.push_back(animation);
}

void KXEffect::Play() {
  node().SetActive(true);
  m_IsPlaying = true;
  m_LifeTimer = 0;
  ForEachPresent(m_ParticleSystems, [](ParticleEmitter& emitter) { emitter.Play(); });
  ForEachPresent(m_Animations, [](Skeleton& animation) {
    animation.speed = 1;
    animation.StartFirstClip();
  });
  OnPlay();
}

void KXEffect::Pause() {
  m_IsPlaying = false;
  ForEachPresent(m_ParticleSystems, [](ParticleEmitter& emitter) { emitter.Pause(); });
  ForEachPresent(m_Animations, [](Skeleton& animation) { animation.speed = 0; });
}

void KXEffect::Stop() {
  m_IsPlaying = false;
  ForEachPresent(m_ParticleSystems, [](ParticleEmitter& emitter) {
    emitter.Stop();
    emitter.Clear();
  });
  ForEachPresent(m_Animations, [](Skeleton& animation) { animation.StopAll(); });
  node().SetActive(false);
  m_LifeTimer = 0;
  OnStop();
}

void KXEffect::SetColor(Color color) {
  ForEachPresent(m_ParticleSystems, [&](ParticleEmitter& emitter) { emitter.color = color; });
}

void KXEffect::Disabled() {
  if (m_IsPlaying) Stop();
}

void KXEffect::Frame() {
  if (checkDisable) CheckDisable(Time::Delta());
}

void KXEffect::LateFrame() {
  if (const Camera* camera = m_IsBillboard ? Camera::Main() : nullptr)
    node().SetRight(camera->node().Right());
}

void KXEffect::CheckDisable(float deltaTime) {
  if (m_LifeTimeMax > 0) {
    m_LifeTimer += deltaTime;
    if (m_LifeTimer + Time::kTolerance >= m_LifeTimeMax) Stop();
  } else if (!IsAnyPresent(m_ParticleSystems, &ParticleEmitter::IsAlive) &&
             !IsAnyPresent(m_Animations, &Skeleton::IsPlaying)) {
    Stop();
  }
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
