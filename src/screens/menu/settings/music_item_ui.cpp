/*
 * Shows a flag of the profile through one of two nodes and flips it on a click.
 */
#include "screens/menu/settings/music_item_ui.h"

#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "engine/widgets/ui_button.h"

REGISTER_COMPONENT(MusicItemUI);

void MusicItemUI::Describe(Fields& fields) {
  fields("itemType", itemType);
  fields("onClickBtn", onClickBtn);
  fields("enableRoot", enableRoot);
  fields("disableRoot", disableRoot);
}

void MusicItemUI::Created() { onClickBtn->onClick.Add(this, &MusicItemUI::OnClickItem); }

// Answers a reference into the profile, so the assignment in OnClickItem changes the stored flag
// itself.
bool& MusicItemUI::Flag() const {
  GameData& profile = GameSaveController::Instance()->GData();
  return itemType == SettingType::Sound ? profile.isSoundOn : profile.isMusicOn;
}

void MusicItemUI::Refresh() {
  enableRoot->SetActive(Flag());
  disableRoot->SetActive(!Flag());
}

void MusicItemUI::OnClickItem() {
  Flag() = !Flag();
  Refresh();
  // Takes no argument, so the new state has to be in the profile by now.
  GameSaveController::Instance()->ProcessMusicSetting();
}
