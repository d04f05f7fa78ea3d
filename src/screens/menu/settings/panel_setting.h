#pragma once

#include "engine/scene/component.h"
#include "screens/menu/game_main_panel.h"

class MusicItemUI;
struct UIEvent;

// The settings tab: two switches, and two links that open in the device's browser.
class Panel_Setting : public Component, public IGameMainPanel {
 public:
  void Describe(Fields& fields) override;
  void PanelInit() override;
  void OnBeforeShow() override;
  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Setting; }

  void OnClickTermsOfServiceBtn(Node&, const UIEvent&);
  void OnClickPrivacyPolicyBtn(Node&, const UIEvent&);

 private:
  Ref<Node> mTermsOfServiceBtn;
  Ref<Node> mPrivacyPolicyBtn;
  Ref<MusicItemUI> itemMusic;
  Ref<MusicItemUI> itemSound;
};
