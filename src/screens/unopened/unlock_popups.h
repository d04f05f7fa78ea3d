// Popups about unlocks that the game does not have. Nothing opens them.
#pragma once

#include "ui/window/kx_awindow.h"

class UIButton;
class UIText;

class UnlockPopup : public KX_AWindow, public KX_IWindowAnimate {
 public:
  void Describe(Fields& fields) override;
  void EnterAnimation(const WindowData&, UIAction onComplete) override;
  void ExitAnimation(const WindowData&, UIAction onComplete) override;

 protected:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;

 private:
  Ref<Node> animateRoot;
  Ref<UIButton> closeBtn;
};

class Panel_GhostUnLockTip final : public UnlockPopup {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit() override;

  Ref<UIButton> okBtn;
};

// Plays a video and closes when it has been watched.
class WatchAdPopup : public UnlockPopup {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit() override;
  void OnClickWatchAd();

  Ref<UIButton> watchAdBtn;
  Ref<UIText> challengeDetailText;
};

class Panel_WatchAd2UnLockGhost final : public WatchAdPopup {};
class Panel_WatchAd2UnLockOnline final : public WatchAdPopup {};
