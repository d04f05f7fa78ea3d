// Components that turn pointer events on their node into plain callbacks. `Get` gives the node's
// listener, adding it when there is none, and null for no node.
#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/ui_control.h"

class KX_UIEventListener final : public UIControl {
 public:
  static KX_UIEventListener* Get(Node* node);

  bool Wants(UIEventKind kind) const override { return IsHover(kind) || IsPress(kind) || IsDrag(kind); }
  void Handle(const UIEvent& event) override;

  Signal<Node&, const UIEvent&> onClick;
  Signal<Node&, bool, const UIEvent&> onPress;
  Signal<Node&, bool, const UIEvent&> onHover;
  Signal<Node&, const UIEvent&> onBeginDrag;
  Signal<Node&, const UIEvent&> onEndDrag;
  Signal<Node&, const UIEvent&> onDrag;
};

class KX_UIClickListener final : public UIControl {
 public:
  static KX_UIClickListener* Get(Node* node);

  bool Wants(UIEventKind kind) const override { return kind == UIEventKind::Click; }
  void Handle(const UIEvent& event) override { onClick(node(), event); }

  Signal<Node&, const UIEvent&> onClick;
};

class KX_UIPressListener final : public UIControl {
 public:
  static KX_UIPressListener* Get(Node* node);

  bool Wants(UIEventKind kind) const override { return kind == UIEventKind::Down || kind == UIEventKind::Up; }
  void Handle(const UIEvent& event) override { onPress(node(), event.kind == UIEventKind::Down, event); }

  Signal<Node&, bool, const UIEvent&> onPress;
};

// Takes every kind of event.
class SpriteClickHelper final : public UIControl {
 public:
  static SpriteClickHelper* Get(Node* node);

  bool Wants(UIEventKind) const override { return true; }
  void Handle(const UIEvent& event) override;

  Signal<const UIEvent&> __OnBeginDrag, __OnCancel, __OnDeselect, __OnDrag, __OnDrop, __OnEndDrag,
      __OnInitializePotentialDrag, __OnMove, __OnPointerClick, __OnPointerDown, __OnPointerEnter,
      __OnPointerExit, __OnPointerUp, __OnScroll, __OnSelect, __OnSubmit, __OnUpdateSelected;
};
