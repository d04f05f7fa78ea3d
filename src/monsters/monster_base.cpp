// A monster's stats, movement and tweens. Hits and deaths are in monster_hurt.cpp, and what the figure
// shows is in monster_looks.cpp.
#include "monsters/monster_base.h"

#include "battle/pools/object_pool_controller.h"
#include "battle/run/wave_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/config/config_controller.h"
#include "data/entity_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/core/prefetch.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "framework/events/game_response.h"

namespace {

constexpr float kHitBackSeconds = 0.3f;
constexpr float kDeathSeconds = 0.4f;
constexpr float kHurtFlashSeconds = 0.05f;  // each way
// The square of 0.2 units, compared with a squared distance so that no root is needed.
constexpr float kArrivedDistanceSqr = 0.04f;

}  // namespace

void MonsterBase::Describe(Fields& fields) {
  Entity::Describe(fields);
  fields("monsterCenterTrans", monsterCenterTrans);
  fields("mAnimator", mAnimator);
  fields("mSkeletonAnimation", mSkeletonAnimation);
  fields("lookRightScaleValue", lookRightScaleValue);
  fields("lookLeftScaleValue", lookLeftScaleValue);
  fields.Carry(data_config);
}

void MonsterBase::Created() {
  Entity::Created();
  // Taken when the object is made, not at each reuse, so it stays the same through all its lives.
  soleID = MonsterSpawn::Instance()->soleIDLoader++;
  GameResponse::Get().Monster_SetDeath.Add(this, &MonsterBase::OnKillAll);

  isSkeletonAnime = static_cast<bool>(mSkeletonAnimation);
  isAnimatorAnime = static_cast<bool>(mAnimator);
  monsterRenderer = isSkeletonAnime ? Ref<RigPlayer>(mSkeletonAnimation) : Ref<RigPlayer>(mAnimator);
  mRigidbody2D = node().Get<Body>();
  MakeTweens();

  mSpawnDataConfig = ConfigController::Instance()->spawnDataConfig;
  breakAbleItemConfig = ConfigController::Instance()->breakAbleItemConfig;
  FilpX = FaceDir();

  collider2s = node().Get<CircleCollider>();
  bodyDeadAction.Add(this, &MonsterBase::SwitchBodyOff);
  bodyRebirthAction.Add(this, &MonsterBase::SwitchBodyOn);
}

void MonsterBase::MakeTweens() {
  moveTween = TweenPosition(node(), ePosition, kHitBackSeconds).Keep().Pause();
  // Releases the lock that DoHitBack adds.
  moveTween.OnComplete([this] { RemoveLimit(); });

  Tween shrink = TweenScale(*monsterCenterTrans, Vec2(0), kDeathSeconds).From(Vec2(1));
  shrink.OnComplete([this] { deathSequence.Pause(); });
  const Tween spin = TweenRotation(*monsterCenterTrans, 360, kDeathSeconds).From(0.0f);
  deathSequence = Tween::Sequence(*this).At(0, shrink).At(0, spin).Keep().Pause();

  if (!isSkeletonAnime) return;
  hurtAnim = TweenFloat(*this, 0, 1, kHurtFlashSeconds, [this](float value) { SetHurtState(value); });
  // The tint goes from 0 to 1 and back in 0.1 seconds; the tween is kept for the next hit.
  hurtAnim.Loops(2, Loop::Yoyo).Keep().Pause();
}

void MonsterBase::Deactivated() {
  // The spawner may already be gone at shutdown, and asking for it here must not create a new one.
  if (MonsterSpawn* spawner = MonsterSpawn::InstanceNotAutoCreate()) spawner->RemoveMonster(*this);
}

void MonsterBase::Frame() {
  Entity::Frame();
  mUpdate();
}

void MonsterBase::FetchForPass() const {
  Entity::FetchForPass();
  PrefetchBytes(static_cast<const MonsterHot*>(this), sizeof(MonsterHot));
}

void MonsterBase::SetData(int _id) {
  if (_id == 0) return Log::Warning("初始id为0！");
  id = _id;
  data_config = &ConfigController::Instance()->GetMonsterBaseDataConfig(id);
}

void MonsterBase::SetVOfDifficulty(float value) {
  difficulty = value;
  // Without a row only the factor is stored; Recycle applies it once there is one.
  if (data_config) ResetLifeAndAttack();
}

void MonsterBase::ResetLifeAndAttack() {
  const MonsterBaseData& data = *data_config;
  const auto laterWaves = static_cast<float>(WaveController::Instance()->WaveNum - 1);
  // Life compounds for each wave after the first: a life of 100 growing by 10 percent gives 100 *
  // 1.1 * 1.1 = 121 at wave 3 and difficulty 1. At wave 1 the exponent is 0, so only the
  // difficulty counts.
  blood = data.life * std::pow((data.bloodGrow__Percentage + 100) * 0.01f, laterWaves) * difficulty;
  // Attack grows by the same amount each wave, without compounding.
  AttackValueNow = difficulty * data.attackValue * (1 + data.AttackGrowthValue_Percentage / 100 * laterWaves);
}

void MonsterBase::Recycle() {
  // Listeners run before the resets below, so they still see the last life's values, such as
  // isDeath.
  bodyRebirthAction();
  SetHurtState(0);
  // Undoes what the death tween did to the figure.
  monsterCenterTrans->SetLocalRotation(0);
  monsterCenterTrans->SetLocalScale(1);
  monsterCenterTrans->SetLocalPosition(Vec2(0));
  SetFaceDir(lookRightScaleValue);
  SetEnabled(true);

  dropItem = 1;
  moveLimit = 0;
  MoveSpeedMultiValue = 1;
  isDeath = false;
  DamageReduction = 0;
  PlayAnime("run", true);

  if (data_config) {
    MoveSpeedNow = data_config->speed;
    ResetLifeAndAttack();
    node().SetLocalScale(1);
  }
  if (IsBoss) ShowBossLife(true);
}

void MonsterBase::ReturnToMonsterPool() {
  ObjectPoolController::Instance()->monsterPool.at(id).RecycleObj(*this);
}

void MonsterBase::SwitchBodyOff() { collider2s->SetEnabled(false); }
void MonsterBase::SwitchBodyOn() { collider2s->SetEnabled(true); }

void MonsterBase::RemoveLimit() {
  // Recycle clears the count, so a release can arrive late. Were the count to reach -1, the next
  // lock would only bring it to 0 and hold nothing.
  if (moveLimit > 0) --moveLimit;
}

void MonsterBase::DoHitBack(Vec2 endValue) {
  if (isDeath) return;
  // One lock for each slide: a hit during a slide only aims it anew, and its one completion
  // releases that one lock.
  if (!moveTween.IsPlaying()) AddMoveLimit();
  moveTween.Aim(endValue).Restart();
}

float MonsterBase::WalkStep() const { return MoveSpeedNow * MoveSpeedMultiValue * Time::Delta(); }

void MonsterBase::NormalMonsterMove() {
  if (moveLimit > 0 || Dis2MainManSqr < kArrivedDistanceSqr) return;
  const float step = WalkStep();
  // The last step is cut to what is left, so that it does not pass the hero. With a step of 0.3
  // and 0.25 to go, 0.09 >= 0.0625, and it moves by the whole remaining vector.
  SetEPosition(ePosition + (step * step >= Dis2MainManSqr ? moveDirCached : moveDirNorCached * step));
}
