#pragma once

#include <span>
#include <vector>

#include "framework/events/game_response.h"
#include "ui/window/kx_awindow.h"

class UIButton;
class UIText;

// The top bar: the gold and energy counters, and the icons that fly into them. It also runs the energy's
// recovery, and catches up on what was missed whenever it is shown.
class Panel_FixedBoard : public KX_AWindow {
 public:
  void Describe(Fields& fields) override;

  void OnUpdateFixedBoardInfo(FixedBoardInfoType type);
  void OnFixedBoardFly(FixedBoardInfoType type, UIAction onComplete);
  void OnClickAddCoinBtn() { OpenShop(); }
  void OnClickAddPowerBtn() { OpenShop(); }

  // For developers.
  void AddPower();
  void SubPower();
  void TestFly() { OnFixedBoardFly(FixedBoardInfoType::All, {}); }

  Ref<UIText> coinText;
  Ref<UIText> powerText;
  Ref<UIText> recoverTimeText;

 protected:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnInitEnd() override;
  void OnAfterShow(const WindowData&) override;
  void OnAfterHide(const WindowData&) override;
  void AppPaused(bool paused) override;

 private:
  using Icons = std::vector<Ref<Node>>;

  static void OpenShop();
  static Routine StartFly(std::span<const Ref<Node>> icons, Ref<Node> target, UIAction onComplte);

  void UpdateRecovery();
  void StartCountdown(int second);
  Routine StartRecoverPowerTimeTick(int second);
  void ResetRecoverPowerTimeTick();

  Ref<UIRect> coinPointRoot;
  Ref<UIRect> powerPointRoot;
  Ref<Node> coinPoint;
  Ref<Node> powerPoint;
  Ref<Node> coinRes;
  Ref<Node> powerRes;
  Icons coinResObjs;
  Icons powerResObjs;
  Ref<UIButton> addCoinBtn;
  Ref<UIButton> addPowerBtn;

  bool isRuningRecoverTimeTick = false;
  RoutineId StartRecoverPowerTimeTick_Routine;
};
