// Small components that act only where a template carries them. None does at present.
#pragma once

#include "framework/core/scene_singleton.h"

class Sprite;
class UIImage;
class UIText;

// A result cell for one of two sides.
class Identify_finishItem final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetItem(Ref<Sprite> uiHead, bool isMan, bool isMvp);

 private:
  Ref<Node> ManHead, GhostHead, ManTitle, GhostTitle;
  Ref<UIImage> ManImg, GhostImg, ManMvp, ghostMvp;
};

class GameRecordItem final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  Ref<UIText> number;
};

// A background that starts hidden, and hides again when it is tapped.
class BGColliderCheck final : public SceneSingleton<BGColliderCheck> {
 private:
  void OnInit() override;
  void Started() override { ListenForClicks(); }

  void ListenForClicks();
  void OnBGClick() { node().SetActive(false); }
};

class BarController final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  Ref<UIImage> image;
  float maxFill = 0;
  float nowFill = 0;
};

class SceneTest final : public Component {};

// Logs the colour of its node's skeleton and turns it black.
class TestSkeleonVert final : public Component {
 private:
  void Started() override;
};
