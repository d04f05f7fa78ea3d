#include "ui/controls/ui_gray.h"

#include "engine/engine.h"
#include "engine/graphics/material.h"

REGISTER_COMPONENT(UIGray);

namespace {

struct SharedGray {
  Material m_SharedGrayMat{*Shader::Find("Game/UI/UIGray")};
};

}  // namespace

void UIGray::Describe(Fields& fields) {
  fields("m_Graphic", m_Graphic);
  fields("m_UseGray", m_UseGray);
}

void UIGray::Init() {
  if (!m_Graphic) m_Graphic = node().Get<UIGraphic>();
}

void UIGray::SetUseGray(bool value) {
  if (std::exchange(m_UseGray, value) != value) Apply();
}

void UIGray::ShowGray(bool gray) {
  if (m_Graphic) m_Graphic->material = gray ? &WorldLocal<SharedGray>().m_SharedGrayMat : nullptr;
  MarkLabelStale();
}

void UIGray::ModifyVertices(std::vector<GlyphQuad>& quads) {
  if (!m_UseGray) return;
  for (GlyphQuad& quad : quads) {
    const float light = 0.299f * quad.color.r + 0.587f * quad.color.g + 0.114f * quad.color.b;
    quad.color = {light, light, light, quad.color.a};
  }
}
