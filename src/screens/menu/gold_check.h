#pragma once

#include "data/profile/game_save_controller.h"
#include "screens/menu/tip_controller.h"

// Whether the player's gold covers a price. When it does not, a toast says so.
inline bool CheckGoldCovers(int price) {
  if (GameSaveController::Instance()->Gold() >= price) return true;
  TipController::ShowMessage("Insufficient coins");
  return false;
}
