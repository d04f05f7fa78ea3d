/*
 * Recognises the hero's hit area by the PlayerHurtCheck on the touched collider's own node.
 */
#include "monsters/player_contact.h"

#include "battle/player/player_hurt_check.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

PlayerController* PlayerBehind(const Collider& touched) {
  const PlayerHurtCheck* marker = touched.node().Get<PlayerHurtCheck>();
  return marker ? marker->mPlayer.Get() : nullptr;
}
