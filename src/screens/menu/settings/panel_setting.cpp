/*
 * Connects the settings tab's two links once, in PanelInit, and brings its switches in line with
 * the profile before each show. The links are plain nodes, so their clicks come through an event
 * listener, which is why the handlers take a node and an event.
 */
#include "screens/menu/settings/panel_setting.h"

#include "engine/devices/devices.h"
#include "engine/devices/system_info.h"
#include "engine/engine.h"
#include "screens/menu/settings/music_item_ui.h"
#include "services/service_config.h"
#include "ui/controls/kx_ui_listeners.h"

REGISTER_COMPONENT(Panel_Setting);

void Panel_Setting::Describe(Fields& fields) {
  fields("mTermsOfServiceBtn", mTermsOfServiceBtn);
  fields("mPrivacyPolicyBtn", mPrivacyPolicyBtn);
  fields("itemMusic", itemMusic);
  fields("itemSound", itemSound);
}

void Panel_Setting::PanelInit() {
  KX_UIEventListener::Get(mTermsOfServiceBtn.Get())
      ->onClick.Add(this, &Panel_Setting::OnClickTermsOfServiceBtn);
  KX_UIEventListener::Get(mPrivacyPolicyBtn.Get())
      ->onClick.Add(this, &Panel_Setting::OnClickPrivacyPolicyBtn);
}

void Panel_Setting::OnBeforeShow() {
  // The switches hold no state of their own; without this they would not show a flag that was
  // changed elsewhere.
  itemMusic->Refresh();
  itemSound->Refresh();
}

void Panel_Setting::OnClickTermsOfServiceBtn(Node&, const UIEvent&) {
  TheDevices().system->OpenAddress(ServiceConfig::Get().termsOfServicePage);
}

void Panel_Setting::OnClickPrivacyPolicyBtn(Node&, const UIEvent&) {
  TheDevices().system->OpenAddress(ServiceConfig::Get().privacyPolicyPage);
}
