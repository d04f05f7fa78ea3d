#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "screens/menu/game_main_panel.h"

class UIButton;
class UIImage;
class UIRect;

// One tab's button in the bottom bar. Its icon rises and grows while the tab is selected.
class GameMainWindowMenuItem : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetSelectedState(bool open);
  void SetAsSelectingState() { SetSelectedState(true); }
  void SetAsUnSelectedState() { SetSelectedState(false); }
  void PlaySelectTween() { PlayTween(true); }
  void PlayUnSelectTween() { PlayTween(false); }
  void SetRedPoint(bool enable);

  // Replaces whatever the button did before. The action may be empty.
  void SetClickAction(std::function<void()> action);
  void SetItem(int position) { index = position; }
  void SetItemClickAreaSize(float width);

  void SetAnchorPosX(float x);
  float GetAnchorPosX() const;
  float GetAnchorPosY() const;

  GameMainPanelType menuType = GameMainPanelType::Battle;
  int index = 0;
  Ref<UIImage> redPointFlag;

 protected:
  void Created() override;

 private:
  void ShowBackground(bool open);
  void PlayTween(bool open);

  Ref<UIImage> selectingIcon;
  Ref<UIImage> unSelectingIcon;
  Ref<UIImage> mainIcon;
  Ref<UIButton> clickBtn;
  Ref<UIRect> contentRect;
};
