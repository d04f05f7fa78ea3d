#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/world_local.h"
#include "engine/devices/input_device.h"
#include "engine/text/text_layout.h"

class DrawList;
class GuiWindows;

// From the GUI's units to screen pixels. Both count from the top left, as Dear ImGui does.
struct GuiTransform {
  float scale = 1;
  Vec2 offset{0};

  GuiTransform operator*(const GuiTransform& inner) const {
    return {scale * inner.scale, offset + inner.offset * scale};
  }

  // To and from the engine's screen pixels, which count from the bottom left.
  Vec2 ToScreen(Vec2 point) const;
  Vec2 FromScreen(Vec2 point) const;
};

// The developer's GUI, described anew for every picture by the components' Gui hooks. A hook calls
// `TheGui().Open()` and then Dear ImGui itself; until one does, nothing of that library is set up.
class ImmediateGui {
 public:
  ImmediateGui();
  ~ImmediateGui();

  // For Gui hooks.

  // All windows of a picture share the transform that its first Open found.
  void Open();
  // Plain text from the top left corner given, above all windows. It needs no Open.
  void Label(Vec2 corner, std::string_view text, float size, Color color);

  GuiTransform transform;

  // For the engine.

  // True when the event is a window's, and so not the game's.
  bool Take(const InputEvent& event);
  // Runs the hooks and draws what they describe into a pass that is in screen pixels.
  void Draw(DrawList& list);

 private:
  std::unique_ptr<GuiWindows> windows;
  TextLayout label;
  std::vector<GlyphQuad> labelQuads;
};

inline ImmediateGui& TheGui() { return WorldLocal<ImmediateGui>(); }
