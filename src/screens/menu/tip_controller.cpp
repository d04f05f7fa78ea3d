#include "screens/menu/tip_controller.h"

#include "data/text/localization_mgr.h"
#include "screens/menu/panel_tip.h"
#include "ui/ui_manager.h"

void TipController::ShowTip(std::string_view content, int second) {
  UIManager& windows = *UIManager::Instance();
  // Shown anew, it comes to the front of its layer.
  windows.HideWindow<Panel_Tip>();
  if (Panel_Tip* tip = windows.ShowWindow<Panel_Tip>()) tip->ShowTip(content, second);
}

void TipController::ShowMessage(std::string_view key) { ShowTip(LocalizationMgr::GetString(key), 1); }
