#include "framework/components/kx_effect.h"

#include <ranges>

#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"

REGISTER_COMPONENT(KXEffect);
REGISTER_COMPONENT(KXPoolEffect);

namespace {

template <class T>
auto Present(const std::vector<Ref<T>>& parts) {
  return parts | std::views::filter([](const Ref<T>& part) { return static_cast<bool>(part); });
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
  for (const auto& emitter : Present(m_ParticleSystems)) emitter->Play();
  for (const auto& animation : Present(m_Animations)) {
    animation->speed = 1;
    animation->StartFirstClip();
  }
  OnPlay();
}

void KXEffect::Pause() {
  m_IsPlaying = false;
  for (const auto& emitter : Present(m_ParticleSystems)) emitter->Pause();
  for (const auto& animation : Present(m_Animations)) animation->speed = 0;
}

void KXEffect::Stop() {
  m_IsPlaying = false;
  for (const auto& emitter : Present(m_ParticleSystems)) {
    emitter->Stop();
    emitter->Clear();
  }
  for (const auto& animation : Present(m_Animations)) animation->StopAll();
  node().SetActive(false);
  m_LifeTimer = 0;
  OnStop();
}

void KXEffect::SetColor(Color color) {
  for (const auto& emitter : Present(m_ParticleSystems)) emitter->color = color;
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
  } else if (std::ranges::none_of(Present(m_ParticleSystems), &ParticleEmitter::IsAlive) &&
             std::ranges::none_of(Present(m_Animations), &Skeleton::IsPlaying)) {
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
