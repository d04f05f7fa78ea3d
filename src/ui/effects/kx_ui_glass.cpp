#include "ui/effects/kx_ui_glass.h"

#include "engine/widgets/ui_image.h"
#include "framework/core/debuger.h"
#include "ui/effects/ui_camera.h"
#include "ui/ui_manager.h"

REGISTER_COMPONENT(KX_UIGlass);

void KX_AUIPostprocess::Enabled() {
  if (!m_uiCamera) m_uiCamera = UIManager::Instance()->uiCamera();
  if (m_uiCamera) m_uiCamera->onPostprocessCallback.Add(this, &KX_AUIPostprocess::OnPostprocessCallback);
}

void KX_AUIPostprocess::Disabled() {
  if (m_uiCamera) m_uiCamera->onPostprocessCallback.Remove(this, &KX_AUIPostprocess::OnPostprocessCallback);
}

void KX_UIGlass::Created() {
  constexpr std::string_view kShaderName = "Game/UI/UIFrostedGlass";
  m_RawImage = &node().GetOrAdd<UIRawImage>();
  const Shader* shader = Shader::Find(kShaderName);
  if (!shader) return Debuger::LogError("can't find shader named \"{0}\"", kShaderName);
  m_RawImageMat = std::make_unique<Material>(*shader);
  m_RawImage->material = m_RawImageMat.get();
}

void KX_UIGlass::Started() {
  if (!node().GetAbove<KX_AWindow>()) Debuger::LogError("UIFrostedGlass: can't find BaseWindow!");
}
