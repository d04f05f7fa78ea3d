/*
 * Takes a crate from its first hit back to the pool. OnDeath drops one item, swaps the closed
 * sprite for the open one and fades that out before ReturnToPool; SetDeath takes a crate away
 * without a drop. Recycle makes the crate ready for its next use, and both it and Deactivated take
 * it off the controller's list.
 */
#include "battle/boxes/break_able_item.h"

#include "battle/boxes/break_able_item_controller.h"
#include "battle/items/item_controller.h"
#include "battle/items/weighted_draw.h"
#include "battle/pools/object_pool_controller.h"
#include "data/config/item_config.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_view.h"
#include "engine/physics/collider.h"
#include "engine/time/tween.h"

REGISTER_COMPONENT(BreakAbleItem);

namespace {
constexpr float kFadeSeconds = 2;
}

void BreakAbleItem::Describe(Fields& fields) {
  MonsterBase::Describe(fields);
  fields("boxClose", boxClose);
  fields("boxOpen", boxOpen);
  fields("goldBoxCollider", goldBoxCollider);
}

void BreakAbleItem::Created() {
  MonsterBase::Created();
  IsKillCount = true;
}

void BreakAbleItem::Deactivated() {
  MonsterBase::Deactivated();
  // Fetched without creating it, as the scene's controller may already be gone when the crate is
  // switched off.
  if (auto* boxes = BreakAbleItemController::InstanceNotAutoCreate()) boxes->RemoveBreakAbleItem(*this);
}

void BreakAbleItem::Recycle() {
  MonsterBase::Recycle();
  goldBoxCollider->SetEnabled(true);
  blood = 1;
  BreakAbleItemController::Instance()->RemoveBreakAbleItem(*this);
}

void BreakAbleItem::OnDeath(const AttackDataRuntime&) {
  ItemController::Instance()->DropItem(ePosition, DropTypeDrawCard(), 1, 1);
  // Keeps the open crate from being hit again while it fades; Recycle turns the collider back on.
  goldBoxCollider->SetEnabled(false);
  ShowOpen(true);
  TweenAlpha(*boxOpen, 0, kFadeSeconds).OnComplete([this] {
    ShowOpen(false);
    // The fade left the sprite at alpha 0; without this the next opening would be invisible.
    boxOpen->color = kWhite;
    ReturnToPool();
  });
}

// A crate that is already fading is left to that.
void BreakAbleItem::SetDeath() {
  if (isDeath) return;
  OnDeathBefore();
  PlayDeathTween([this] { ReturnToPool(); });
}

int BreakAbleItem::DropTypeDrawCard() const {
  const auto* drawn =
      DrawByWeight(BreakAbleItemController::Instance()->breakAbleItemConfig->breakAbleItemPercents);
  return drawn ? drawn->id : 0;
}

void BreakAbleItem::ShowOpen(bool open) {
  boxClose->node().SetActive(!open);
  boxOpen->node().SetActive(open);
}

void BreakAbleItem::ReturnToPool() { ObjectPoolController::Instance()->RecycleBreakAbleItem(*this); }
