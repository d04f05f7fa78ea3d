#pragma once

#include "engine/scene/component.h"

class Sprite;
class UIButton;
class UIImage;

// Switches its node's image between two sprites.
class ImgStateCtr : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetState(bool canBuy);

 protected:
  void Created() override;

 private:
  Ref<Sprite> normalSp;
  Ref<Sprite> clickSp;
  Ref<UIImage> target;
};

// Shows one of two nodes; the button takes clicks only while it is not selected.
class TransformStateCtr : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetState(bool selected);

 private:
  Ref<UIButton> clickBtn;
  Ref<Node> enableTransform;
  Ref<Node> disableTransform;
};
