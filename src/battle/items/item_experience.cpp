/*
 * Merges touching orbs and pays out their summed experience when the survivor arrives. Each
 * contact is settled by Outranks, so one orb takes over the other's exNow and the other goes back
 * to the pool. Enabled undoes the growth and the sum before an orb is used again.
 */
#include "battle/items/item_experience.h"

#include "battle/items/item_controller.h"
#include "battle/run/game_playing_data_controller.h"
#include "battle/run/level_controller.h"
#include "data/config/config_controller.h"
#include "data/config/item_config.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_response.h"

REGISTER_COMPONENT(Item_Experience);

namespace {
constexpr float kGrowsUpToScale = 1.2f;
constexpr float kGrowthShare = 0.2f;  // of the absorbed orb's scale
}  // namespace

void Item_Experience::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("sprites", sprites);
}

void Item_Experience::Created() {
  ItemBase::Created();
  // The number is given once per created orb and survives pooling, so "older" means created
  // earlier, not dropped earlier.
  soleID = ItemController::Instance()->soleIDLoader++;
  Experience = ConfigController::Instance()->breakAbleItemConfig->singleExperience;
  exCollider = node().Get<Collider>();
  GameResponse::Get().AllObjectRecycle_OnlyEx.Add(this, &ItemBase::Delete);
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::Item_Goods_Gather, this, &ItemBase::Gather);
}

void Item_Experience::Enabled() {
  ItemBase::Enabled();
  node().SetLocalScale(1);
  ShowOneOf(sprites);
  exNow = Experience;
  isGaining = false;
  exCollider->SetEnabled(true);
}

void Item_Experience::Use(Node& user) {
  if (!TryFlyTo(user)) return;
  isGaining = true;
  // With the collider off, a flying orb no longer touches the others. Gather leaves it on and
  // relies on isUsed alone.
  exCollider->SetEnabled(false);
}

void Item_Experience::Gain() {
  GamePlayingDataController& tallies = *GamePlayingDataController::Instance();
  // The run's tally and the level get the same amount, absorbed orbs included.
  tallies.SetExvalue(tallies.exvalue + exNow);
  LevelController::Instance()->AddExperience(exNow);
}

void Item_Experience::TriggerEntered(Collider& other) {
  Item_Experience* orb = other.node().Get<Item_Experience>();
  // Both orbs may report the same contact, and Outranks is true for just one of them. The isUsed
  // checks keep an orb from being absorbed twice.
  if (!orb || isUsed || orb->isUsed || !Outranks(*orb)) return;

  exNow += orb->exNow;
  orb->ReturnToPool();
  const Vec2 scale = node().LocalScale();
  // Two orbs of scale 1 give 1.2, which ends the growth; further merges only add to exNow.
  if (scale.x < kGrowsUpToScale) node().SetLocalScale(scale + orb->node().LocalScale() * kGrowthShare);
}

// The larger absorbs the smaller, and of two equal ones the older.
bool Item_Experience::Outranks(const Item_Experience& other) const {
  const float mine = node().LocalScale().x, theirs = other.node().LocalScale().x;
  // The tie-break by soleID is needed because fresh orbs all have scale 1 and neither would absorb
  // the other.
  return mine != theirs ? mine > theirs : soleID < other.soleID;
}
