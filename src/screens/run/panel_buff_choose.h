#pragma once

#include <vector>

#include "screens/run/choose_loader.h"
#include "screens/run/run_popup.h"

// Stops the game while the player takes one of up to three cards, which the card controller deals into it.
// Videos buy new deals and, on every third showing, all the cards at once.
class Panel_BuffChoose final : public AnimatedRunPopup {
 public:
  void Describe(Fields& fields) override;

  // Picks the title.
  void SetData(ChooseType type);
  const std::vector<Ref<ChooseLoader>>& GetLoader() const { return chooseButtonList; }
  void HideCards();
  void RefreshBtnState(bool refreshGetAllBtn);

  std::vector<Ref<ChooseLoader>> chooseButtonList;

 private:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const WindowData&) override;
  void OnAfterShow(const WindowData&) override;
  void OnAfterHide(const WindowData&) override;

  void OnClickRefreshBtnFree();
  void OnClickRefreshBtnAd();
  void OnClickGetAllBtn();
  void DealAgain(int freeRefreshesLeft);

  Ref<UIText> weaponChooseTitle;
  Ref<UIText> SkillTitle;
  Ref<UIButton> refreshBtnAd;
  Ref<UIButton> refreshBtnFree;
  Ref<UIButton> getAllBtn;
  Ref<UIText> refreshFreeCountText;

  bool waveHasEnded = false;  // since this showing began
};
