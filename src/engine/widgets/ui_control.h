#pragma once

#include "engine/core/enum_names.h"
#include "engine/widgets/widget.h"

// The last six concern the selection, which a press moves and the keys address.
NAMED_ENUM(UIEventKind, Enter, Exit, Down, Up, Click, DragPrepared, DragBegin, Drag, DragEnd, Drop, Scroll,
           Select, Deselect, SelectedFrame, Move, Submit, Cancel);

// Positions are screen pixels from the bottom left.
struct UIEvent {
  UIEventKind kind = UIEventKind::Click;
  int finger = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};  // the finger's move in this frame, a wheel's notches or the direction of a Move
};

// A widget that reacts to the pointer. It catches presses in its rectangle, grown to a finger's size,
// and hears of those that a node below it catches but has no use for.
class UIControl : public Widget {
 public:
  static constexpr float kMinPressSize = 128;

  bool Catches(Vec2 point) const override;

  // An event goes to the nearest node with a control that wants it, and there to all that do.
  virtual bool Wants(UIEventKind kind) const = 0;
  virtual void Handle(const UIEvent& event) = 0;

 protected:
  static constexpr bool IsHover(UIEventKind kind) { return kind <= UIEventKind::Exit; }
  static constexpr bool IsPress(UIEventKind kind) {
    return kind >= UIEventKind::Down && kind <= UIEventKind::Click;
  }
  static constexpr bool IsDrag(UIEventKind kind) {
    return kind >= UIEventKind::DragBegin && kind <= UIEventKind::DragEnd;
  }

  // A screen point in the node's own space.
  Vec2 ToLocal(Vec2 screenPoint) const;
};

// A component that can keep presses from the controls at and below its node. They are swallowed, not
// passed on to what lies behind.
class UIGate {
 public:
  virtual bool AdmitsPresses() const = 0;

 protected:
  ~UIGate() = default;
};
