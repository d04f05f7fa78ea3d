// The small cells of the pause and result windows.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Sprite;
class UIImage;
class UIText;

inline constexpr float kIconTilt = 30;  // degrees

std::string LevelCaption(std::string_view level);
// The icon's longer side, over the width of its parent.
float ShareOfParentWidth(const UIImage& icon);

// A weapon or a stat: its icon on a tile, and its level.
class LevelLoader : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetData(int level, Ref<Sprite> img);

 protected:
  Ref<UIImage> image;

 private:
  Ref<UIText> levelText;
  float imgScale = 1;  // the largest share of its parent's width that the icon may take
};

class PauseLoader final : public LevelLoader {
 public:
  void SetData(int level, Ref<Sprite> img, bool isRotate);
};

class FinishLoader final : public LevelLoader {};
class FailLoader final : public LevelLoader {};

class LoaderBase : public Component {
 public:
  virtual void Refresh() = 0;
};

// Something gained: its icon and its amount.
class GetItemLoader final : public LoaderBase {
 public:
  void Describe(Fields& fields) override;
  void Refresh() override {}
  void SetData(std::string_view s, Ref<Sprite> img);

 private:
  Ref<UIText> numText;
  Ref<UIImage> itemImg;
};
