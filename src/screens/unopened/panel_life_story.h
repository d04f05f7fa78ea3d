#pragma once

#include <cstdint>
#include <vector>

#include "ui/window/kx_awindow.h"

class UIButton;
class UIText;

class LifeStoryItem final : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdateInfo() {}

 private:
  Ref<UIImage> head;
  Ref<UIText> englishKey;
  Ref<UIText> number;
};

// Shows the level and experience of the saved run. Nothing opens it.
class Panel_LifeStory final : public KX_AWindow {
 public:
  // 1 for any number below 3; wraps around beyond the 92nd.
  static int64_t Fibonacci(int number);

  void Describe(Fields& fields) override;

 private:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const WindowData&) override;

  Ref<UIButton> closeBtn;
  Ref<UIImage> ExpImg;
  Ref<UIText> currentLvText;
  Ref<UIText> nextLvText;
  Ref<LifeStoryItem> mLifeItem;
  std::vector<Ref<LifeStoryItem>> runtimeItems;
};
