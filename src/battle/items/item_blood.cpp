/*
 * Works out the healing from the hero's maxlife at the moment of arrival.
 */
#include "battle/items/item_blood.h"

#include "battle/battle_windows.h"
#include "battle/player/player_controller.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(Item_Blood);

namespace {
constexpr float kHealedShare = 0.2f;
constexpr Color kHealColor{0, 1, 0.003f, 1};
}  // namespace

void Item_Blood::Gain() {
  PlayerController& player = *PlayerController::APlayerController();
  blood = player.maxlife * kHealedShare;
  player.AddlayerLife(blood);
  // The text shows the full share, 20 for a maxlife of 100, even if less was missing.
  ShowFloating(blood, node().Position(), kHealColor);
}
