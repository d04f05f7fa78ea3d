#pragma once

#include "engine/time/tween.h"
#include "ui/window/kx_awindow.h"

class UIGroup;

// Blinks twice to announce a boss, and hides itself.
class Panel_BossWarning final : public KX_AWindow {
 public:
  void Describe(Fields& fields) override;
  void Warning();

 private:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnBeforeShow(const WindowData&) override { Warning(); }

  Ref<UIGroup> bg;
  Tween Seq;
};
