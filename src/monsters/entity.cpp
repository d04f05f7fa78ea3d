/*
 * Keeps an entity's position and its way to the hero in cached fields. Frame refreshes them from
 * the node, while ToPlayer computes the way anew for code that has just moved.
 */
#include "monsters/entity.h"

#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "engine/engine.h"
#include "framework/helpers/utils.h"

void Entity::Describe(Fields& fields) { fields.Carry(id); }

void Entity::SetEPosition(Vec2 position) {
  ePosition = position;
  node().SetPosition(position);
}

void Entity::Created() {
  if (!mPlayerCamController) mPlayerCamController = PlayerCamController::Instance();
  ePosition = node().Position();
}

void Entity::Enabled() { ePosition = node().Position(); }

void Entity::Frame() {
  // Read back from the node to pick up moves that bypassed SetEPosition.
  ePosition = node().Position();
  moveDirCached = ToPlayer();
  moveDirNorCached = Normalized(moveDirCached);
  Dis2MainManSqr = LengthSqr(moveDirCached);
}

// The frame reads the node's transform and the entity's hot block.
void Entity::FetchForPass() const {
  Component::FetchForPass();
  PrefetchBytes(static_cast<const EntityHot*>(this), sizeof(EntityHot));
}

Vec2 Entity::ToPlayer() const {
  const PlayerController* player = PlayerController::APlayerController().Get();
  // Without a hero the way is zero, so IsPlayerWithin then holds for any distance.
  return player ? player->ePosition - ePosition : Vec2(0);
}

void Entity::JumpAroundPlayer(float distanceMul) {
  // Works from the way cached by Frame. The cached fields still describe the old place after the
  // jump, until the next Frame.
  const Vec2 offset = Utils::QuadrantTransfer_Random(-moveDirCached);
  SetEPosition(PlayerController::APlayerController()->ePosition + offset * distanceMul);
}
