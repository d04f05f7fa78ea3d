#pragma once

#include "framework/components/effect_parts.h"
#include "ui/window/kx_ui_helper.h"

class Drawable;
class RigPlayer;

// The particles and rigs at and below its node, played as one effect inside a window.
class KX_AUIEffect : public EffectParts<RigPlayer> {
 public:
  struct RenderInfo {
    void Describe(Fields& fields);

    // Kept for templates. Drawing goes by sorting layer and order alone: no material has a queue.
    int renderQueue = 10001;
    int sortingOrder = 0;
  };

  void Describe(Fields& fields) override;

  bool useRenderInfo = false;
  RenderInfo renderInfo;

 protected:
  void Init() override;
};

// Lets the window manager sort the emitter or the rig on its node among the window's canvases.
class KX_UIEffectRenderSort final : public Component, public KX_RenderSort {
 public:
  int sortingOrder() override;
  void SetSortingOrder(int order) override;

 private:
  void Created() override { Init(); }

  void Init();

  Ref<Drawable> m_PSRenderer;
  bool m_IsInit = false;
};
