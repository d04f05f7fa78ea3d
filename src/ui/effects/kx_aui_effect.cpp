#include "ui/effects/kx_aui_effect.h"

#include "engine/animation/rig_player.h"
#include "engine/engine.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/widgets/ui_canvas.h"

REGISTER_COMPONENT(KX_AUIEffect);
REGISTER_COMPONENT(KX_UIEffectRenderSort);

namespace {

template <class T, class Action>
void ForEachLeft(const std::vector<Ref<T>>& list, Action action) {
  for (const Ref<T>& member : list) {
    if (member) std::invoke(action, *member);
  }
}

template <class T>
bool AnyLeft(const std::vector<Ref<T>>& list, bool (T::*test)() const) {
  return std::ranges::any_of(list, [test](const Ref<T>& member) { return member && (*member.*test)(); });
}

}  // namespace

void KX_AUIEffect::RenderInfo::Describe(Fields& fields) {
  fields("renderQueue", renderQueue);
  fields("sortingOrder", sortingOrder);
}

void KX_AUIEffect::Describe(Fields& fields) {
  fields("useRenderInfo", useRenderInfo);
  fields("renderInfo", renderInfo);
  fields("checkDisable", checkDisable);
  fields("m_IsBillboard", m_IsBillboard);
  fields("m_LifeTimeMax", m_LifeTimeMax);
}

void KX_AUIEffect::Init() {
  if (std::exchange(m_IsInit, true)) return;
  KX_UIHelper::SetLayer(&node(), "UI");
  for (Drawable* drawable : node().GetAllBelow<Drawable>()) {
    if (auto* emitter = dynamic_cast<ParticleEmitter*>(drawable)) m_ParticleSystems.push_back(emitter);
    if (auto* rig = dynamic_cast<RigPlayer*>(drawable)) m_Animations.push_back(rig);
    if (useRenderInfo && !dynamic_cast<UICanvas*>(drawable)) drawable->sortingOrder = renderInfo.sortingOrder;
  }
}

void KX_AUIEffect::Play() {
  node().SetActive(true);
  m_IsPlaying = true;
  m_LifeTimer = 0;
  ForEachLeft(m_ParticleSystems, &ParticleEmitter::Play);
  ForEachLeft(m_Animations, [](RigPlayer& rig) {
    rig.speed = 1;
    if (!rig.IsPlaying()) rig.StartFirstClip();
  });
}

void KX_AUIEffect::Pause() {
  m_IsPlaying = false;
  ForEachLeft(m_ParticleSystems, &ParticleEmitter::Pause);
  ForEachLeft(m_Animations, [](RigPlayer& rig) { rig.speed = 0; });
}

void KX_AUIEffect::Stop() {
  m_IsPlaying = false;
  ForEachLeft(m_ParticleSystems, &ParticleEmitter::Stop);
  ForEachLeft(m_ParticleSystems, &ParticleEmitter::Clear);
  ForEachLeft(m_Animations, &RigPlayer::StopAll);
  node().SetActive(false);
  m_LifeTimer = 0;
}

void KX_AUIEffect::Disabled() {
  if (m_IsPlaying) Stop();
}

void KX_AUIEffect::Frame() {
  if (checkDisable) CheckDisable(Time::Delta());
}

void KX_AUIEffect::CheckDisable(float deltaTime) {
  if (m_LifeTimeMax > 0) {
    m_LifeTimer += deltaTime;
    if (m_LifeTimer >= m_LifeTimeMax - Time::kTolerance) Stop();
  } else if (!AnyLeft(m_ParticleSystems, &ParticleEmitter::IsAlive) &&
             !AnyLeft(m_Animations, &RigPlayer::IsPlaying)) {
    Stop();
  }
}

void KX_UIEffectRenderSort::Init() {
  if (!std::exchange(m_IsInit, true)) m_PSRenderer = node().Get<Drawable>();
}

int KX_UIEffectRenderSort::sortingOrder() {
  Init();
  return m_PSRenderer ? m_PSRenderer->sortingOrder : 0;
}

void KX_UIEffectRenderSort::SetSortingOrder(int order) {
  Init();
  if (m_PSRenderer) m_PSRenderer->sortingOrder = order;
}
