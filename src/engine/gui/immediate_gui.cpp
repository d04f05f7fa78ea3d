/*
 * Runs the developer's GUI for one picture. Draw resets the shared state and runs the scene's
 * hooks, which may call Open and Label; then it draws the windows, and the collected labels last
 * so that they lie on top.
 */
#include "engine/gui/immediate_gui.h"

#include "engine/gui/gui_windows.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_drawing.h"
#include "engine/text/typesetter.h"

Vec2 GuiTransform::ToScreen(Vec2 point) const {
  const Vec2 fromTop = offset + point * scale;
  // With scale 2, offset (10, 10) and a screen 600 high, the point (5, 20) is (20, 50) from the
  // top and so (20, 550) here. FromScreen undoes the same steps in reverse.
  return {fromTop.x, ScreenSize().y - fromTop.y};
}

Vec2 GuiTransform::FromScreen(Vec2 point) const {
  return (Vec2(point.x, ScreenSize().y - point.y) - offset) / scale;
}

// Defined here because deleting the unique_ptr needs the full GuiWindows, which the header only
// declares.
ImmediateGui::ImmediateGui() = default;
ImmediateGui::~ImmediateGui() = default;

void ImmediateGui::Open() {
  if (!windows) windows = std::make_unique<GuiWindows>(transform.scale);
  windows->Open(transform);
}

void ImmediateGui::Label(Vec2 corner, std::string_view text, float size, Color color) {
  const TextStyle style{.size = size * transform.scale,
                        .color = color,
                        .align = TextAlign::Left,
                        .verticalAlign = TextVerticalAlign::Top,
                        .wrap = false};
  // Laid out around zero at its final pixel size, so the quads need only be shifted, not scaled.
  TheTypesetter().Layout(text, style, {0, 0}, label);

  const Vec2 origin = transform.ToScreen(corner);
  for (GlyphQuad quad : label.quads) {
    quad.min += origin;
    quad.max += origin;
    labelQuads.push_back(quad);
  }
}

bool ImmediateGui::Take(const InputEvent& event) { return windows && windows->Take(event); }

void ImmediateGui::Draw(DrawList& list) {
  transform = {};
  labelQuads.clear();
  TheScene().RunGui();
  if (windows) windows->Draw(list);
  DrawGlyphs(list, labelQuads, {});
}
