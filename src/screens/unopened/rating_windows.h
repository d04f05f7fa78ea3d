// Asking the player to rate the game. Nothing opens Panel_Comment yet.
#pragma once

#include <functional>
#include <vector>

#include "ui/window/kx_awindow.h"
#include "ui/window/kx_window_listener.h"

class Sprite;
class UIButton;

class StarItem final : public KX_WindowListener {
 public:
  void OnWindowInit() override;

  UIImage& StarImage() const { return *_image; }
  UIButton& Btn() const { return *_btn; }

  int Id = 0;      // counted from 1
  int Suffix = 0;  // counted from 0
  std::function<void(StarItem&)> BtnHandler;

 private:
  Ref<UIImage> _image;
  Ref<UIButton> _btn;
};

// Both windows close on their cross and on the back key.
class RatingWindow : public KX_AWindow, public KX_IWindowAnimate {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnAndroidBackDown() override { Hide(); }
  void __OnCloseBtnClick() { Hide(); }

  Ref<Node> bg;
  Ref<UIButton> closeBtn;
};

// Full marks lead to the store page, anything less to Panel_CommentTip.
class Panel_Comment final : public RatingWindow {
 public:
  void Describe(Fields& fields) override;
  void EnterAnimation(const WindowData&, UIAction onComplete) override;
  void ExitAnimation(const WindowData&, UIAction onComplete) override;

 private:
  void OnInit() override;
  void OnBeforeShow(const WindowData&) override;

  void __InitStarItem();
  void __SetStarCount(int count);
  void __OnStarItemBtnClick(StarItem& item);
  void __OnRateBtnClick();

  Ref<Node> starGroup;
  Ref<UIButton> rateBtn;
  Ref<Sprite> sprite_star;
  Ref<Sprite> sprite_emptyStar;
  int _starCount = 0;
  std::vector<Ref<StarItem>> _starItems;
};

// Offers to write to support.
class Panel_CommentTip final : public RatingWindow {
 public:
  void Describe(Fields& fields) override;
  void EnterAnimation(const WindowData&, UIAction onComplete) override;
  void ExitAnimation(const WindowData&, UIAction onComplete) override;

 private:
  void OnInit() override;

  Ref<UIButton> laterBtn;
  Ref<UIButton> okBtn;
};
