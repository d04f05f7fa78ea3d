#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gui/immediate_gui.h"

class EditableTexture;
struct ImGuiContext;

// Binds Dear ImGui to the engine: our fonts, one finger as its mouse, and its triangles in our draw list.
class GuiWindows {
 public:
  // The font is drawn to be sharp at that many pixels a unit.
  explicit GuiWindows(float scale);
  ~GuiWindows();

  void Open(const GuiTransform& transform);
  bool Take(const InputEvent& event);
  // Ends the frame, if one was opened.
  void Draw(DrawList& list);

 private:
  void LoadFont(float scale);
  void FeedPointer();

  ImGuiContext* context;
  std::unique_ptr<EditableTexture> fontTexture;
  GuiTransform placement;
  bool isOpen = false;

  std::vector<Rect> shownWindows;  // as last drawn, in the GUI's units
  std::optional<int> heldFinger;
  std::deque<InputEvent> pendingEvents;
};
