#pragma once

#include <optional>

#include "engine/widgets/ui_control.h"

// Shows the part of `content`, a child, that lies in its rectangle. A drag moves it; let go, it glides
// on and springs back from beyond its ends, in real time.
class UIScrollView final : public UIControl {
 public:
  void Describe(Fields& fields) override;
  void Impose(UIContext& context) const override;
  bool Wants(UIEventKind kind) const override;
  void Handle(const UIEvent& event) override;

  const UIRect* Content() const { return content.Get(); }

  // How far the content's start, its top or its left edge, lies outside the view.
  float Offset() const;
  float MaxOffset() const;
  // Ends any glide, and stays within the content.
  void ScrollTo(float offset);

 private:
  void Disabled() override;
  void LateFrame() override;

  // The part of a move in the node's space that adds to the offset.
  float Along(Vec2 move) const { return horizontal ? -move.x : move.y; }
  float Within(float offset) const { return std::clamp(offset, 0.f, MaxOffset()); }
  void SetOffset(float offset);

  Ref<UIRect> content;
  bool horizontal = false;

  std::optional<int> finger;
  float grip = 0;  // the offset, less the finger's place, when the drag began
  float lastOffset = 0;
  float velocity = 0;
};
