#pragma once

#include "data/enums.h"
#include "ui/window/kx_awindow.h"

class Panel_Main_BackGround;
class Skeleton;
class UIButton;

// The older start window, whose runs cost no energy. It is preloaded, but nothing shows it.
class Panel_Main : public KX_AWindow {
 public:
  void Describe(Fields& fields) override;

  void CloseButton() { Hide(); }

 protected:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const WindowData&) override;
  void OnAfterShow(const WindowData&) override;

 private:
  void ContinueGame();
  void NewGame();

  Ref<UIButton> closeButton;
  Ref<UIButton> continueGameButton;
  Ref<UIButton> newGameButton;
  Ref<Skeleton> mSkeletonAnimation;
  Ref<Panel_Main_BackGround> panel_Main_BackGround;
  WeaponType initWeapon_continue = WeaponType::Pistol;

  // Nothing reads these.
  Ref<UIRect> grassDown;
  Ref<UIRect> grassUp;
  float speed = 0;
  float dis = 0;
  Vec2 tempos{0};
};
