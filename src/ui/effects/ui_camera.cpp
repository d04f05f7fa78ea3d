#include "ui/effects/ui_camera.h"

#include "engine/assets/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(UICamera);

namespace {

constexpr std::string_view kCaptureName = "_UIPostprocessTex";

// Puts on the screen what the camera of its node draws into a texture, behind all other overlays.
class CaptureView final : public Drawable {
 public:
  CaptureView() {
    isOverlay = true;
    sortingOrder = INT16_MIN;
  }

  void Draw(DrawList& list) override {
    if (!camera || !camera->IsInPlay() || !camera->target) return;
    list.Use(camera->target.Get());
    list.AddRect(list.View(), {{0, 1}, {1, 0}}, {}, Premultiply(kWhite));
  }

  Ref<Camera> camera;
};

}  // namespace

void UICamera::Describe(Fields& fields) {
  fields("m_CurrentCamera", m_CurrentCamera);
  fields("m_UsePostprocessRT", m_UsePostprocessRT);
}

void UICamera::Created() {
  if (!m_CurrentCamera) m_CurrentCamera = node().Get<Camera>();
  m_CurrentCamera->beforeRender.Add(this, &UICamera::BeforeRender);
  m_CurrentCamera->afterRender.Add(this, &UICamera::AfterRender);
}

void UICamera::SetUsePostprocessRT(bool value) {
  if (std::exchange(m_UsePostprocessRT, value) == value || value) return;
  TheRenderer().globals.SetTexture(kCaptureName, nullptr);
  if (m_CurrentCamera) m_CurrentCamera->target = nullptr;
  if (auto* view = node().Get<CaptureView>()) view->DestroyNow();
}

void UICamera::CreateRT() {
  m_CameraRT = std::make_unique<RenderTexture>(m_LastScreenWidth, m_LastScreenHeight);
}

void UICamera::RecordScreenSize() {
  m_LastScreenWidth = static_cast<int>(ScreenSize().x);
  m_LastScreenHeight = static_cast<int>(ScreenSize().y);
}

void UICamera::BeforeRender() {
  onPreRenderCallback(*this);
  if (!m_UsePostprocessRT) return;
  if (!m_CameraRT) {
    RecordScreenSize();
    CreateRT();
  }
  m_CurrentCamera->target = m_CameraRT.get();
  node().GetOrAdd<CaptureView>().camera = m_CurrentCamera;
}

void UICamera::AfterRender() {
  if (!m_UsePostprocessRT || !m_CameraRT) return;
  onPostprocessCallback(*m_CameraRT);
  TheRenderer().globals.SetTexture(kCaptureName, m_CameraRT.get());
}
