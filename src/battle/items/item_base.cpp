/*
 * Runs a pickup from lying on the map to its return to the pool. TryFlyTo or Gather marks it taken
 * and starts ItemMove, which registers FlyOn with Item_Goods_GatherMove; every raise of that event
 * then moves the item one step. isUsed guards the whole path: it is set when the item is taken and
 * cleared by Enabled when the pool hands it out again.
 */
#include "battle/items/item_base.h"

#include <array>

#include "battle/battle_windows.h"
#include "battle/player/player_cam_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_view.h"
#include "engine/widgets/ui_image.h"
#include "framework/events/game_response.h"
#include "framework/sound/kx_music_mgr.h"
#include "screens/run/panel_game.h"
#include "ui/effects/ui_camera.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kArrivalDistance = 0.5f;
constexpr float kHomingShare = 0.1f;  // of the way, every frame
constexpr std::array<std::string_view, 5> kArrivalSounds{
    "water_drop_drip_single_01", "water_drop_drip_single_02", "water_drop_drip_single_03",
    "water_drop_drip_single_04", "water_drop_drip_single_05"};

// The move of at most `step` that does not pass the target.
Vec2 StepTowards(Vec2 from, Vec2 target, float step) {
  // The cap makes a step of 2 at a distance of 0.5 end on the target rather than 1.5 beyond it.
  return Normalized(target - from) * std::min(step, Distance(from, target));
}

}  // namespace

void ItemBase::Describe(Fields& fields) {
  fields("getSpeed_Out", getSpeed_Out);
  fields("getSpeed_In", getSpeed_In);
  fields("outSideDis", outSideDis);
}

void ItemBase::Created() { GameResponse::Get().AllObjectRecycle.Add(this, &ItemBase::Delete); }

void ItemBase::Delete() {
  // An item in flight is skipped here and returns by itself on arrival.
  if (!std::exchange(isUsed, true)) ReturnToPool();
}

void ItemBase::ReturnToPool() {
  // Callers may bring an item that was never taken, such as an absorbed orb, so it is marked here
  // as well.
  isUsed = true;
  ObjectPoolController::Instance()->RecycleItem(*this);
}

void ItemBase::Gather() {
  // A pooled item has nothing to give.
  if (isUsed || !node().IsActive()) return;
  const Camera& uiCamera = *UIManager::Instance()->uiCamera()->currentCamera();
  // The bar is drawn by the UI camera, so its place goes through screen coordinates into the game
  // camera's world. It is worked out once, and the flight keeps to that point.
  const Vec2 onScreen = uiCamera.WorldToScreen(Hud().experienceImage->node().Position());
  isUsed = true;
  ItemMove(PlayerCamController::Instance()->mGameCamera->ScreenToWorld(onScreen), getSpeed_Out,
           getSpeed_In / 2);
}

bool ItemBase::TryFlyTo(Node& user) {
  // A refusal leaves isUsed false, so a later contact can try again.
  if (IsCardWindowShown()) return false;
  isUsed = true;
  ItemMove(user, getSpeed_Out, getSpeed_In);
  return true;
}

void ItemBase::ItemMove(Node& target, float outSped, float InSpeed) {
  ItemMove(target.Position(), outSped, InSpeed);
  // This has to come after the other overload, which replaces the whole flight and with it the
  // followed node.
  flight.follows = &target;
}

void ItemBase::ItemMove(Vec2 target, float outSped, float InSpeed) {
  flight = {.target = target, .outSpeed = outSped, .inSpeed = InSpeed};
  outSider = 0;
  GameResponse::Get().Item_Goods_GatherMove.Add(this, &ItemBase::FlyOn);
}

void ItemBase::FlyOn() {
  if (IsCardWindowShown()) return;
  if (flight.follows) flight.target = flight.follows->Position();

  // With a frame of 0.02 seconds this is 1, so a speed of 0.3 moves the item 0.3 units in that
  // frame.
  const float unitsPerSpeed = Time::Delta() * mulSpeed;
  // The test comes before the step, so the hop can overshoot: a length of 1 in steps of 0.3 takes
  // four steps and ends at 1.2.
  if (outSider <= outSideDis) {
    outSider += HopAwayFrom(flight.target, flight.outSpeed * unitsPerSpeed);
  } else if (!HasReached(flight.target)) {
    HomeInOn(flight.target, flight.inSpeed * unitsPerSpeed);
  } else {
    // Unregistering comes first, so the pooled item is not moved or gained again. Gain precedes
    // the return because it may still read the item's position.
    GameResponse::Get().Item_Goods_GatherMove.Remove(this, &ItemBase::FlyOn);
    PlayArrivalSound();
    Gain();
    ReturnToPool();
  }
}

float ItemBase::HopAwayFrom(Vec2 target, float step) {
  // Right on the target there is no way to hop, and it would wait there until the hero moved.
  if (Normalized(target - node().Position()) == Vec2(0)) return step;
  node().Move(-StepTowards(node().Position(), target, step));
  return std::min(step, Distance(node().Position(), target));
}

void ItemBase::HomeInOn(Vec2 target, float step) {
  // The share makes far items fast and the step brings near ones home: from 10 units away with a
  // step of 0.5, it goes to 9 and then to 8.5.
  const Vec2 drawnIn = Lerp(node().Position(), target, kHomingShare);
  node().SetPosition(drawnIn + StepTowards(drawnIn, target, step));
}

bool ItemBase::HasReached(Vec2 target) const {
  return Distance(node().Position(), target) <= kArrivalDistance;
}

void ItemBase::PlayArrivalSound() {
  KXMusicMgr::Instance()->PlaySound2D(kArrivalSounds[CosmeticRandom().Int(0, std::ssize(kArrivalSounds))],
                                      false, 1);
}

void ItemBase::ShowOneOf(const std::vector<Ref<Sprite>>& sprites) {
  if (sprites.empty()) return;
  Show(sprites[CosmeticRandom().Int(0, static_cast<int>(sprites.size()))]);
}

void ItemBase::Show(Ref<Sprite> sprite) {
  if (SpriteView* view = node().Get<SpriteView>()) view->sprite = sprite;
}
