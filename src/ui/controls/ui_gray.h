#pragma once

#include "engine/widgets/ui_text.h"

// Draws a graphic in grey while `useGray` is set and the component is enabled. A label has a material of
// its own, so one on the same node is greyed through its glyphs.
class UIGray final : public UITextEffect {
 public:
  void Describe(Fields& fields) override;
  void ModifyVertices(std::vector<GlyphQuad>& quads) override;

  bool useGray() const { return m_UseGray; }
  void SetUseGray(bool value);
  void Apply() { ShowGray(m_UseGray); }

 private:
  void Created() override { Init(); }
  void Enabled() override { Apply(); }
  void Disabled() override { ShowGray(false); }

  void Init();
  void ShowGray(bool gray);

  Ref<UIGraphic> m_Graphic;  // that of its own node, unless another is named
  bool m_UseGray = true;
};
