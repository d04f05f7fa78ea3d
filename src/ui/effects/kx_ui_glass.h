#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

class UICamera;
class UIRawImage;

// Hears of each picture that the UI camera captures. Overrides of Enabled and Disabled call this class's.
class KX_AUIPostprocess : public Component {
 protected:
  void Enabled() override;
  void Disabled() override;
  virtual void OnPostprocessing(RenderTexture& inoutRT) = 0;

  Ref<UICamera> m_uiCamera;

 private:
  void OnPostprocessCallback(RenderTexture& texture) { OnPostprocessing(texture); }
};

// Turns the raw image on its node into frosted glass. It needs the UI camera's capture switched on.
class KX_UIGlass final : public KX_AUIPostprocess {
 private:
  void Created() override;
  void Started() override;
  void Destroyed() override { m_RawImageMat.reset(); }
  // The material reads the capture by itself.
  void OnPostprocessing(RenderTexture&) override {}

  Ref<UIRawImage> m_RawImage;
  std::unique_ptr<Material> m_RawImageMat;
};
