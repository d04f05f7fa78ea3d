#pragma once

#include <string_view>

#include "engine/time/tween.h"
#include "ui/window/kx_awindow.h"

class UIText;

// The toast's window. It stays shown when its body has gone. Screens use it through TipController.
class Panel_Tip : public KX_AWindow {
 public:
  void Describe(Fields& fields) override;

  // In real time, so it also ends while the game is paused.
  void ShowTip(std::string_view content, int second);

  Ref<Node> tipObj;  // active while a toast shows
  Ref<UIText> tipText;

 protected:
  void OnInitProperty(UIWindowProperty& property) override;

 private:
  Tween myTipSq;
};
