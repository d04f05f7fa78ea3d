#pragma once

#include <string>
#include <string_view>

#include "battle/player/player_base.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/world_local.h"

class Skeleton;
class ViceWeapon;

// The hero: walks by joystick or keys within the map, and takes the monsters' hits. A killing hit starts
// the defeat and refills the life at once, so the hero is never left dead.
class PlayerController : public PlayerBase {
 public:
  // The one hero; absent until the battle's objects have been made.
  static Ref<PlayerController>& APlayerController() { return WorldLocal<Ref<PlayerController>>(); }

  void Describe(Fields& fields) override;

  void OnHurt(float damage);
  void SetMoveEnable(bool canMove);

  void OnPlayerBeginMove();
  // One frame's step. Only the direction counts.
  void OnPlayerMove(float x, float y);
  void OnPlayerEndMove();
  // Puts the feet there, or as near as the map allows.
  void MoveTo(Vec2 position);
  Vec2 CheckLimit(Vec2 position) const;

  void PlayAnime(std::string_view animName, bool isLoop);

  Vec2 ePosition{0};  // the feet
  Vec2 eBodyCenterPostion{0};
  Vec2 eWalkDir{1, 0};  // of the last step
  bool IsCanMove = true;
  bool isInvulnerable = false;
  bool IsKeyBoardMovingState = false;
  std::string currentAnimName;
  Signal<> OnPlayerBeginMoveEvent;
  Signal<> OnPlayerEndMoveEvent;

  Ref<Node> moveObj;
  Ref<Node> bodyCenter;
  Ref<Skeleton> mSkeletonAnimation;
  Ref<ViceWeapon> viceWeapon;
  float mBodyWidth = 1.5f;
  float mBodyHeight = 2;

 protected:
  void Created() override;
  void Started() override;
  void Frame() override;

 private:
  void ReadKeys();
  void NotePosition();
  void Die();
};
