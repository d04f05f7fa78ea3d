/*
 * Sets how much of the loading bar is filled, clamping the value and doing nothing without an
 * image.
 */
#include "battle/startup/game_enter_loading.h"

#include "engine/engine.h"
#include "engine/widgets/ui_image.h"

REGISTER_COMPONENT(GameEnterLoading);

void GameEnterLoading::Describe(Fields& fields) { fields("loadingImg", loadingImg); }

void GameEnterLoading::SetPercent(float percent) {
  if (loadingImg) loadingImg->fill = Clamp01(percent);
}
