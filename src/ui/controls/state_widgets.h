// Small components that show a state: a button's colour, on or off, selected or not, a share of a way.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/widgets/ui_control.h"

class KX_UIEventListener;
class Sprite;
class UIButton;
class UIGraphic;
class UIImage;
class UIText;

// Tints every graphic below the button on its node as the button tints its own.
class KXBtnClickStateSync final : public UIControl {
 public:
  void Describe(Fields& fields) override;
  bool Wants(UIEventKind kind) const override { return kind == UIEventKind::Down || kind == UIEventKind::Up; }
  void Handle(const UIEvent& event) override;

  void DoPress(bool instant);
  void DoNormal(bool instant);

 private:
  void Created() override;
  void Started() override;
  void Disabled() override { DoNormal(true); }

  void TintAll(Color UIButton::*state, bool instant);

  Ref<UIButton> m_TargetButton;
  std::vector<Ref<UIGraphic>> m_AllGraphics;
  std::vector<Ref<UIGraphic>> m_ExcludeGraphics;
};

// A switch: it shows one of two graphics and colours a title. With `CheckClick` a click toggles it.
class KXBtnTargetEnableCtr final : public Component {
 public:
  using StateChangedDelegate = Signal<bool>;

  struct TitleInfo {
    void Describe(Fields& fields);
    void Apply(bool isEnable) const;

    Ref<UIText> titleLabel;
    Color enableTextColor;
    Color disableTextColor;
  };

  void Describe(Fields& fields) override;

  bool IsTargetEnable() const { return m_IsEnable; }
  // Does not raise `onStateChanged`.
  void SetTargetEnable(bool value);
  // Shows the state, after toggling it when `changeState`.
  void CheckState(bool changeState);

  bool CheckClick() const { return m_CheckClick; }
  void SetCheckClick(bool value);
  void ResetClickCheck();

  Ref<UIGraphic> enableTarget;
  Ref<UIGraphic> disableTarget;
  TitleInfo titleInfo;
  StateChangedDelegate onStateChanged;

 private:
  void Started() override { ResetClickCheck(); }

  void _OnClick(Node& clicked, const UIEvent& event);

  bool m_CheckClick = false;
  bool m_IsEnable = false;
  Ref<KX_UIEventListener> m_EventListener;
};

// Gives an image another sprite, and its own node another scale, while it is selected.
class KXSpState final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsSelect() const { return m_IsSelected; }
  void SetSelect(bool value);

  Ref<UIImage> targetSprite;  // that of its own node, unless another is named
  Ref<Sprite> sprite_Selected;
  Vec2 scale_selected{1};
  // Both are taken from what it shows at first.
  Ref<Sprite> sprite_Normal;
  Vec2 scale_Normal{1};

 private:
  void Created() override { Init(); }

  void Init();

  bool m_IsInit = false;
  bool m_IsSelected = false;
};

// Slides a marker between two nodes.
class KXProgressBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  // From 0 to 1; -1 until it is first set.
  float value() const { return m_ProgressValue; }
  void SetValue(float share);

  Ref<Node> foreground;
  Ref<Node> progressStartPos;
  Ref<Node> progressEndPos;

 private:
  float m_ProgressValue = -1;
};
