#pragma once

#include <vector>

#include "engine/core/world_local.h"
#include "engine/widgets/ui_control.h"

class UICanvas;
struct Finger;

// Turns the frame's fingers and keys into events for the controls under them. A press stays with the
// node that took it; it ends without a click when it turns into another node's drag.
class UIEvents {
 public:
  // The frontmost node that catches a press at a screen point; null when none does.
  Node* HitAt(Vec2 screenPoint) const;
  bool IsFingerOverWidget(int finger) const;

  void Dispatch();

  // For canvases, as they enter and leave play.
  void Add(UICanvas& canvas) { canvases.push_back(&canvas); }
  void Remove(UICanvas& canvas) { std::erase(canvases, &canvas); }

 private:
  struct Touch {
    int finger = 0;
    Vec2 pressPosition{0};
    Ref<Node> hovered;
    Ref<Node> pressed;
    Ref<Node> clickable;
    Ref<Node> dragged;
    bool isDragging = false;
  };

  void Follow(const Finger& finger);
  static void Hover(Touch& touch, Node* hit, const UIEvent& event);
  void Press(Touch& touch, Node* hit, const UIEvent& event);
  static void Drag(Touch& touch, const UIEvent& event);
  static void Release(Touch& touch, Node* hit, const UIEvent& event);
  void AddressSelection() const;

  std::vector<UICanvas*> canvases;  // in order of entering play
  std::vector<Touch> touches;
  Ref<Node> selected;
};

inline UIEvents& TheUIEvents() { return WorldLocal<UIEvents>(); }
