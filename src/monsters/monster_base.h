#pragma once

#include <functional>
#include <string_view>

#include "battle/effects/i_game_eff_follow.h"
#include "engine/core/signal.h"
#include "engine/time/tween.h"
#include "monsters/entity.h"
#include "weapons/weapon_target.h"

class Animator;
class Body;
class BreakAbleItemConfig;
class CircleCollider;
class Material;
class RigPlayer;
class Skeleton;
class SpawnDataConfig;
struct MonsterBaseData;

// What a monster's every frame reads of it beyond its entity's block: whether it may walk and turn, how
// fast, and which way it faces. Kept in one block that the crowd's pass fetches ahead whole
// (FetchForPass); a base, so that weapons and bosses reach the fields by their own names.
struct MonsterHot {
  int moveLimit = 0;
  float MoveSpeedNow = 5;  // units a second
  float MoveSpeedMultiValue = 1;
  int lookRightScaleValue = 1;
  int lookLeftScaleValue = -1;
  bool isDeath = false;
  // A body has a skeleton, an animator or neither.
  bool isSkeletonAnime = false;
  bool isAnimatorAnime = false;

 private:
  friend class MonsterBase;
  int FilpX = 1;  // what FaceDir reads
};
static_assert(sizeof(MonsterHot) <= kCacheLineBytes / 2, "a crowd's pass fetches it with the entity's block");

// Everything that weapons can hit: monsters, bosses and boxes. It owns one pooled object's life, from the
// stats that it gets when handed out to its death. While it dies it is disabled, but its node stays active.
//
// The node stands at the middle of the body, which is where weapons aim and what the death tween spins about.
class MonsterBase : public Entity, public MonsterHot, public IWeaponTarget, public IGameEffFollow {
 public:
  using Action = std::function<void()>;

  void Describe(Fields& fields) override;

  bool OnHurt(const AttackDataRuntime& attackData) override;
  Node& GetTarget() const override { return node(); }
  Node& GetTransform() const override { return node(); }
  bool IsNotFollow() const override { return isDeath; }

  // The kind's own step, each frame while it lives.
  virtual void mUpdate() {}
  // Dies without a drop. The kill-all notification calls it on everything that is in play.
  virtual void SetDeath();
  // What follows a killing hit, after OnDeathBefore.
  virtual void OnDeath(const AttackDataRuntime& attackData);
  // Starts a new life. The pool calls it as it hands the object out.
  virtual void Recycle();
  // One frame's walk towards the hero.
  virtual void NormalMonsterMove();

  // Binds a pool's prototype to its row; copies take that over.
  void SetData(int _id);
  float VOfDifficulty() const { return difficulty; }
  // Also resets life and attack.
  void SetVOfDifficulty(float value);

  // The bookkeeping of every kind of death.
  void OnDeathBefore();
  // Shrinks and spins the body away. Without an `end`, the last one given runs again.
  void PlayDeathTween(Action end);
  // Runs after a death by a hit. An empty action is ignored.
  void SetDeathCallBack(Action action);

  // Locks are counted; a locked monster neither walks nor turns.
  void AddMoveLimit() { ++moveLimit; }
  void RemoveLimit();
  // Slides to that point, locked on the way.
  void DoHitBack(Vec2 endValue);
  // The units that it walks in this frame.
  float WalkStep() const;

  // 1 is right and -1 left.
  int FaceDir() const;
  void SetFaceDir(int value);
  // Turns towards the hero; with `custom`, even while locked.
  void FacingCorrection(bool custom);

  // Tints, from 0 to 1. Only a skeleton shows them.
  void DoHurtAnim();
  void SetHurtState(float value);
  void SetAngryState(float value);
  void ResetSkeletonColor();
  void CustomMaterial(Material*) {}

  // Replaces whatever a skeleton is playing, or an animator's base layer.
  void PlayAnime(std::string_view animName, bool isLoop);
  // `inedx` is an animator's layer. `onComplete` runs once, when a skeleton has played the clip through.
  void PlayAnime(std::string_view animName, bool isLoop, int inedx, Action onComplete);
  void StopAnime();

  int soleID = 0;  // no two objects share one
  float AttackValueNow = 1;
  float blood = 5;
  int DamageReduction = 0;   // percent of each hit
  int dropItem = 1;          // an item's id
  bool IsKillCount = false;  // true when its death is NOT counted as a kill
  bool IsBoss = false;

  Ref<Node> monsterCenterTrans;
  Ref<Skeleton> mSkeletonAnimation;
  Ref<Animator> mAnimator;
  Ref<RigPlayer> monsterRenderer;  // whichever of the two it has
  Ref<Body> mRigidbody2D;
  Ref<CircleCollider> collider2s;

  Action deathCallBack;
  Signal<> bodyDeadAction;     // at every death, by a hit or by kill-all
  Signal<> bodyRebirthAction;  // at every reuse

  const MonsterBaseData* data_config = nullptr;
  Ref<SpawnDataConfig> mSpawnDataConfig;
  Ref<BreakAbleItemConfig> breakAbleItemConfig;

 protected:
  void Created() override;
  void Deactivated() override;
  void Frame() override;
  void FetchForPass() const override;

  // To the monster pool of its id.
  void ReturnToMonsterPool();

 private:
  void MakeTweens();
  void OnKillAll();
  void SwitchBodyOff();
  void SwitchBodyOn();
  void ResetLifeAndAttack();
  void ShowBossLife(bool openHud) const;
  void OnSkeletonActionEnd();

  float difficulty = 1;
  Tween hurtAnim;
  Tween moveTween;
  Tween deathSequence;
  Action mSkeletonActionEnd;
};
