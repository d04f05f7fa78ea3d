/*
 * Flies the box to the hero by a routine instead of FlyOn, then opens the weapon choice. It shares
 * the hop and homing steps with ItemBase, but passes its speeds unscaled by frame time.
 */
#include "battle/items/item_weapon_box.h"

#include "battle/battle_windows.h"
#include "battle/run/card_controller.h"
#include "engine/engine.h"
#include "framework/sound/kx_music_mgr.h"

REGISTER_COMPONENT(Item_WeaponBox);

void Item_WeaponBox::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("getSpeed_Out_w", getSpeed_Out_w);
  fields("getSpeed_In_w", getSpeed_In_w);
  fields("outSideDis_w", outSideDis_w);
}

void Item_WeaponBox::Use(Node& user) {
  KXMusicMgr::Instance()->PlaySound2D("item_box_pickup", false, 1);
  if (IsCardWindowShown()) return;
  // Set before the routine starts, so further contacts and Delete leave the flying box alone.
  isUsed = true;
  ItemMove_W(user, getSpeed_Out_w, getSpeed_In_w);
}

void Item_WeaponBox::ItemMove_W(Node& target, float outSped, float InSpeed) {
  StartRoutine(Fly(&target, outSped, InSpeed));
}

// It waits for the card window to have closed altogether: its closing would clear a new deal away.
Routine Item_WeaponBox::Fly(Ref<Node> target, float outStep, float inStep) {
  for (float hopped = 0; hopped <= outSideDis_w;) {
    // While the window is active the loop only passes frames, so the hop resumes where it stopped.
    if (!IsCardWindowActive()) hopped += HopAwayFrom(target->Position(), outStep);
    co_yield NextFrame();
  }
  // Being close enough is not sufficient: the box also waits here until the window is inactive.
  while (IsCardWindowActive() || !HasReached(target->Position())) {
    if (!IsCardWindowActive()) HomeInOn(target->Position(), inStep);
    co_yield NextFrame();
  }
  PlayArrivalSound();
  // This takes the place of Gain, which is empty for the box.
  CardController::Instance()->ChooseWeapon();
  ReturnToPool();
}
