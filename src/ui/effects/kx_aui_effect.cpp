#include "ui/effects/kx_aui_effect.h"

#include "engine/animation/rig_player.h"
#include "engine/engine.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/widgets/ui_canvas.h"

REGISTER_COMPONENT(KX_AUIEffect);
REGISTER_COMPONENT(KX_UIEffectRenderSort);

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
    if (useRenderInfo && !dynamic_cast<UICanvas*>(drawable)) {
      drawable->sortingOrder = renderInfo.sortingOrder;
      GiveOwnMaterial(*drawable);
    }
  }
}

void KX_AUIEffect::GiveOwnMaterial(Drawable& drawable) {
  const Material* shared = drawable.material.Get();
  std::unique_ptr<Material> copy = shared ? shared->Copy() : std::make_unique<Material>();
  copy->renderQueue = renderInfo.renderQueue;
  const OwnMaterial& own =
      m_OwnMaterials.emplace_back(OwnMaterial{&drawable, drawable.material, std::move(copy)});
  drawable.material = own.copy.get();
}

void KX_AUIEffect::Destroyed() {
  for (OwnMaterial& own : m_OwnMaterials) {
    if (own.drawable && own.drawable->material.Get() == own.copy.get()) own.drawable->material = own.shared;
  }
  m_OwnMaterials.clear();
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
