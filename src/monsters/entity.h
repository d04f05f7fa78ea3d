#pragma once

#include "engine/core/math.h"
#include "engine/core/prefetch.h"
#include "engine/scene/component.h"

class PlayerCamController;

// What an entity's every frame reads, kept in one block that a pass over a crowd fetches ahead whole
// (FetchForPass), so that where a field is declared cannot change what is fetched. A base rather than a
// member, so that the fields keep their names on the entity itself.
struct EntityHot {
  Ref<PlayerCamController> mPlayerCamController;
  Vec2 ePosition{0};      // write it through SetEPosition
  Vec2 moveDirCached{1};  // from here to the hero's feet
  Vec2 moveDirNorCached{1};
  float Dis2MainManSqr = 0;
  bool currentInView = false;
};
static_assert(sizeof(EntityHot) <= kCacheLineBytes, "a crowd's pass fetches one line of each entity");

// Something on the map that minds where the hero is. The way there is measured once, at the start of each
// frame, and every later step of that frame reads the result.
class Entity : public Component, public EntityHot {
 public:
  void Describe(Fields& fields) override;

  // Moves the node too.
  void SetEPosition(Vec2 position);
  Node& eTransform() const { return node(); }
  // From here to the hero's feet as things stand now, for a step that follows a move.
  Vec2 ToPlayer() const;
  bool IsPlayerWithin(float distance) const { return LengthSqr(ToPlayer()) <= distance * distance; }

  int id = 0;  // of its row in the tables; 0 for none

 protected:
  void Created() override;
  void Enabled() override;
  void Frame() override;
  void FetchForPass() const override;

  // Jumps to another side of the hero, at `distanceMul` times the present distance.
  void JumpAroundPlayer(float distanceMul);
};
