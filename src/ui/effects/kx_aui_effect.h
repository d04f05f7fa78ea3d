#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "framework/components/effect_parts.h"
#include "ui/window/kx_ui_helper.h"

class Drawable;
class RigPlayer;

// The particles and rigs at and below its node, played as one effect inside a window. With
// `useRenderInfo` it draws them in a render queue of its own, through copies of their materials that
// it owns: the materials themselves are shared with drawables elsewhere.
class KX_AUIEffect : public EffectParts<RigPlayer> {
 public:
  struct RenderInfo {
    void Describe(Fields& fields);

    int renderQueue = 10001;  // far above the default of materials, so the effect covers its window
    int sortingOrder = 0;
  };

  void Describe(Fields& fields) override;

  bool useRenderInfo = false;
  RenderInfo renderInfo;

 protected:
  void Init() override;
  // Hands the shared materials back to the drawables that outlive it.
  void Destroyed() override;

 private:
  struct OwnMaterial {
    Ref<Drawable> drawable;
    Ref<Material> shared;  // none is the default
    std::unique_ptr<Material> copy;
  };

  void GiveOwnMaterial(Drawable& drawable);

  std::vector<OwnMaterial> m_OwnMaterials;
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
