// What a monster's figure shows: its facing, its tints and its clips.
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "monsters/monster_animation.h"
#include "monsters/monster_base.h"

namespace {

constexpr float kSkeletonSpeed = 2.5f;

}  // namespace

// With an animator, every value other than 1 reads as -1. With a skeleton the stored value comes
// back unchanged, and with neither the answer is 1.
int MonsterBase::FaceDir() const {
  if (isAnimatorAnime) return FilpX == 1 ? 1 : -1;
  return isSkeletonAnime ? FilpX : 1;
}

void MonsterBase::SetFaceDir(int value) {
  if (value == FaceDir()) return;
  FilpX = value;
  if (isAnimatorAnime) mAnimator->scaleX = value > 0 ? 1 : -1;
  // The skeleton takes the value itself, so its size scales the figure as well; the animator above
  // takes only the sign.
  if (isSkeletonAnime) mSkeletonAnimation->scaleX = static_cast<float>(value);
}

void MonsterBase::FacingCorrection(bool custom) {
  // A positive moveLimit holds the facing unless the caller passes custom. A dead monster does not
  // turn in either case.
  if (isDeath || (moveLimit > 0 && !custom)) return;
  // A direction with no sideways part, x = 0, counts as right.
  SetFaceDir(moveDirCached.x >= 0 ? lookRightScaleValue : lookLeftScaleValue);
}

void MonsterBase::DoHurtAnim() { hurtAnim.Restart(); }

// Lowers green as the value rises: 0.25 leaves 0.75, and anything above 1 leaves 0.
void MonsterBase::SetHurtState(float value) {
  if (isSkeletonAnime) mSkeletonAnimation->color.g = 1 - Clamp01(value);
}

// Works on red alone, so it can overlap with the hurt tint; ResetSkeletonColor clears both.
void MonsterBase::SetAngryState(float value) {
  if (isSkeletonAnime) mSkeletonAnimation->color.r = 1 - Clamp01(value);
}

void MonsterBase::ResetSkeletonColor() {
  if (isSkeletonAnime) mSkeletonAnimation->color = kWhite;
}

void MonsterBase::PlayAnime(std::string_view animName, bool isLoop) {
  StopAnime();
  // The empty action also replaces an end action still waiting from an earlier clip.
  PlayAnime(animName, isLoop, MonsterAnimationTrack::sustain, {});
}

// Only the skeleton branch uses onComplete; with an animator alone it is dropped. The skeleton in
// turn ignores inedx and plays on track 0.
void MonsterBase::PlayAnime(std::string_view animName, bool isLoop, int inedx, Action onComplete) {
  if (isAnimatorAnime) mAnimator->Play(MonsterAniHashDic::GetHash(animName), inedx, isLoop);
  if (!isSkeletonAnime) return;

  Playback& playback = mSkeletonAnimation->Play(0, animName, isLoop);
  mSkeletonAnimation->speed = kSkeletonSpeed;
  mSkeletonActionEnd = std::move(onComplete);
  if (mSkeletonActionEnd) playback.completed.Add(this, &MonsterBase::OnSkeletonActionEnd);
}

void MonsterBase::OnSkeletonActionEnd() {
  // Taken out first: a loop completes again, and the action may play a clip with another.
  if (const Action action = std::exchange(mSkeletonActionEnd, {})) action();
}

void MonsterBase::StopAnime() {
  if (isSkeletonAnime) mSkeletonAnimation->StopAll();
}
