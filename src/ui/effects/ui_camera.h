#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

class Camera;

// Marks the camera that draws the interface. It can capture that picture, for effects that read it as
// the global shader texture "_UIPostprocessTex".
class UICamera final : public Component {
 public:
  void Describe(Fields& fields) override;

  Camera* currentCamera() const { return m_CurrentCamera.Get(); }
  bool usePostprocessRT() const { return m_UsePostprocessRT; }
  void SetUsePostprocessRT(bool value);
  // Replaces the capture texture.
  void CreateRT();

  Signal<UICamera&> onPreRenderCallback;
  Signal<RenderTexture&> onPostprocessCallback;

 private:
  void Created() override;
  void Started() override { RecordScreenSize(); }
  void Destroyed() override { m_CameraRT.reset(); }

  void RecordScreenSize();
  void BeforeRender();
  void AfterRender();

  Ref<Camera> m_CurrentCamera;
  bool m_UsePostprocessRT = false;
  int m_LastScreenWidth = 0;
  int m_LastScreenHeight = 0;
  std::unique_ptr<RenderTexture> m_CameraRT;
};
