#pragma once

#include "data/enums.h"
#include "engine/scene/component.h"
#include "screens/menu/game_main_panel.h"

class Panel_Main_BackGround;
class UIButton;
class UICanvas;

// The battle tab, where a run is started or continued for energy. It also swaps the menu and the HUD
// whenever a run starts or ends.
class Panel_BattleWindow : public Component, public IGameMainPanel {
 public:
  // There from the main menu's creation on.
  static Ref<Panel_BattleWindow> instance();

  void Describe(Fields& fields) override;
  void PanelInit() override;
  void OnBeforeShow() override;
  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Battle; }

  void RefreshLevelBtnState();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  // Has another tab drawn just above this one.
  void SortAbove(UICanvas& canvas) const;

 private:
  static bool CanContinue(WaveType map);
  // Takes the energy and announces the level's start, if there is energy enough.
  static bool TryStartLevel();
  void OnClickNewGame();
  void OnClickContinueGame();
  void OnLevelStart();
  void OnLevelEnd();
  // Stops the run's clock and routines, takes every monster and pickup away and hides the HUD.
  void ClearBattlefield();

  Ref<UICanvas> selfCanvas;
  Ref<UIButton> newGameButton;
  Ref<UIButton> continueGameButton;
  Ref<UIButton> leftBtn;
  Ref<UIButton> rightBtn;
  Ref<Panel_Main_BackGround> panel_Main_BackGround;
  WeaponType initWeapon_continue = WeaponType::Pistol;
};
