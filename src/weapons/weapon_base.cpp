/*
 * Gives weapons their shared base: values from the config, levels, aiming, hits and looks.
 * Internal_Init copies the config and sets level 0, and UpGrade later moves to another level; both
 * go through SetLevel, which ends in the subclass's ReadLevel. For weapons that aim themselves, a
 * trigger circle collects monsters, and CheckTarget picks the nearest each frame and turns the
 * hand. Damage runs through DoAttack.
 */
#include "weapons/weapon_base.h"

#include "battle/run/battle_controller.h"
#include "data/config/config_controller.h"
#include "data/config/weapon_config.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/assets/fields.h"
#include "engine/graphics/sprite_view.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "monsters/monster_base.h"
#include "weapons/bullets/bullet_obj.h"
#include "weapons/effects/bullet_effects.h"
#include "weapons/weapon_eff_helper.h"

REGISTER_COMPONENT(WeaponHand);

namespace {

constexpr float kRecoilDistance = 0.2f;
constexpr float kRecoilSeconds = 0.05f;
constexpr Color kHotTint{1, 0.5f, 0.5f, 1};
constexpr float kHotPulseSeconds = 0.2f;

}  // namespace

void WeaponBase::Describe(Fields& fields) {
  fields("gunPoint", gunPoint);
  fields("weaponImg", weaponImg);
}

const WeaponUpGradeConfig& WeaponBase::LevelTables() {
  return *ConfigController::Instance()->WeaponUpGradeConfig;
}

void WeaponBase::Internal_Init(WeaponType type) {
  // Stored first, because SetLevel looks up the attack by currentWeaponType.
  currentWeaponType = type;
  _Internal_Init(type);
}

void WeaponBase::_Internal_Init(WeaponType type) {
  baseWeaponConfig = &ConfigController::Instance()->WeaponConfig->WeaponDict[type];
  attribute_AttackValue = baseWeaponConfig->AttackValue;
  attribute_CriticalChance = baseWeaponConfig->CriticalValue;
  attribute_CriticalDamage = baseWeaponConfig->CriticalDamage;
  attribute_ShootSpeed = baseWeaponConfig->ShootSpeed;
  attribute_KnockBackDis = baseWeaponConfig->KnockBackDis;
  attribute_AttackRange = baseWeaponConfig->AttackRange;
  attribute_StrikeCount = baseWeaponConfig->StrikeCount;
  attribute_PercingValue = baseWeaponConfig->PercingValue;
  attribute_ContinueTimeValue = baseWeaponConfig->ContinueTime;
  attribute_IdleTimeValue = baseWeaponConfig->IdleTime;
  UpdateSecondData();
  // This already calls the subclass's ReadLevel, so whatever that touches, such as the shield's
  // collider, must exist by now.
  SetLevel(0);

  if (!isWeaponAutoAim) return;
  // value() throws if the layer isn't defined, so a missing layer shows at once.
  node().layer = TheLayers().Find("WeaponRangeCheck").value();
  weaponRangeCheck = &node().Add<CircleCollider>();
  weaponRangeCheck->radius = attribute_AttackRange;
  weaponRangeCheck->isTrigger = true;
}

void WeaponBase::UpdateSecondData() {
  // Keeps the plain seconds and the waits made from them in step. Call it again after changing
  // either attribute.
  continueTime = attribute_ContinueTimeValue;
  idleTime = attribute_IdleTimeValue;
  continueSecond = Seconds(continueTime);
  idleSecond = Seconds(idleTime);
}

void WeaponBase::UpGrade(int targetLv) {
  const auto* looks =
      ConfigController::Instance()->WeaponResConfig->GetWeaponData(currentWeaponType, targetLv);
  // A level without a picture of its own keeps the current one.
  if (looks && looks->held_weaponImg) weaponImg->sprite = looks->held_weaponImg;
  SetLevel(targetLv);
}

void WeaponBase::SetLevel(int level) {
  const BattleController& battle = *BattleController::Instance();
  currentLv = level;
  // With hero attack 10, weapon attack 20 and a level factor of 1.5, this gives 40. The result is
  // stored, so a later change of the hero's attack counts from the next SetLevel.
  currentAttack =
      battle.GetManAttackValue() + attribute_AttackValue * battle.GetCurrentAttack(currentWeaponType, level);
  // Last, so that overrides find the new level and attack in place.
  ReadLevel(level);
}

// Aiming

void WeaponBase::InitHand(WeaponHand& hand, Node* _faceTarget) {
  mWeaponHand = &hand;
  faceTarget = _faceTarget;
  // The hand may still point where an earlier weapon aimed.
  hand.node().SetLocalRotation(0);
  hand.node().SetLocalScale(1);
  if (!isWeaponAutoAim) return;
  // A second InitHand would otherwise leave two routines aiming the same hand.
  StopRoutine(checkTargetRoutine);
  checkTargetRoutine = StartRoutine(CheckTarget());
}

void WeaponBase::TriggerEntered(Collider& other) {
  if (MonsterBase* monster = MonsterOf(other)) runtimeTargetMonsterList.Enter(*monster);
}

void WeaponBase::TriggerExited(Collider& other) {
  if (const MonsterBase* monster = MonsterOf(other)) runtimeTargetMonsterList.Exit(*monster);
}

Routine WeaponBase::CheckTarget() {
  for (;;) {
    co_yield NextFrame();
    // Refreshed each frame, and null when nobody is in range.
    targetMonster = NearestInRange();
    if (targetMonster) {
      isWeaponActive = true;
      AimAt(*targetMonster);
    } else {
      FaceWithHero();
    }
  }
}

// Of two equally near, the one that came first.
MonsterBase* WeaponBase::NearestInRange() {
  // Dead monsters must go before the search, or the weapon could keep aiming at one.
  runtimeTargetMonsterList.DropDead();

  const Vec2 position = node().Position();
  MonsterBase* nearest = nullptr;
  // Squared distances spare the square root: a range of 5 starts at 25.
  float best = attribute_AttackRange * attribute_AttackRange;
  runtimeTargetMonsterList.ForEach([&](MonsterBase& monster) {
    const float distance = DistanceSqr(monster.node().Position(), position);
    // The first candidate may stand exactly at the range; later ones must be strictly nearer. The
    // test also turns away monsters whose collider touches the circle while their centre is still
    // outside.
    if (nearest ? distance >= best : distance > best) return;
    nearest = &monster;
    best = distance;
  });
  return nearest;
}

// The weapon is mirrored to aim left, so that it never hangs upside down.
void WeaponBase::AimAt(const MonsterBase& monster) {
  if (!mWeaponHand) return;
  const Vec2 toTarget = monster.node().Position() - node().Position();
  // For a target at (-3, 4) side is -1, and the hand's right becomes (0.6, -0.8). The mirrored
  // weapon then points along (-0.6, 0.8), at the target. A target straight above or below counts
  // as left.
  const float side = toTarget.x > 0 ? 1 : -1;
  node().SetLocalScale({side, node().LocalScale().y});
  // Undoes the flip that FaceWithHero may have left on the hand.
  mWeaponHand->node().SetLocalScale(1);
  mWeaponHand->node().SetRight(side * Normalized(toTarget));
}

// To look left the hand turns about and flips over, which again keeps the weapon upright.
void WeaponBase::FaceWithHero() {
  if (!mWeaponHand || !faceTarget) return;
  // A positive x scale on faceTarget means that it looks left.
  const float side = faceTarget->LocalScale().x > 0 ? -1 : 1;
  // Clears the mirroring by AimAt, which would otherwise add to the hand's turn.
  node().SetLocalScale(1);
  mWeaponHand->node().SetLocalScale({1, side});
  mWeaponHand->node().SetRight({side, 0});
}

// Hitting

void WeaponBase::DoAttack(MonsterBase* monster) {
  // Callers may pass what MonsterOf returned without checking it: null and the dead are dropped
  // here.
  if (!monster || monster->isDeath) return;
  AttackDataRuntime hit =
      RollHit(*monster, currentAttack, attribute_CriticalChance, attribute_CriticalDamage);
  // The weapon's own direction, even when a thrown object made the contact.
  hit.hitDir = node().Right();
  monster->OnHurt(hit);
  PlayHitSpark(*monster);
}

WeaponEffType WeaponBase::TryGetCommonEff() const {
  using enum WeaponEffType;
  // A knock-back of 2 with a strike count of 0 gives KnockBack alone.
  return (attribute_KnockBackDis > 0 ? KnockBack : None) | (attribute_StrikeCount > 0 ? Strike : None);
}

void WeaponBase::SetCommonEffValue(BulletObj* bullet, WeaponEffType flags, int strikeCount,
                                   float knockBackDis) const {
  if (!bullet) return;
  // An effect is set just when the bullet carries it and its flag is given. Strike count and
  // knock-back come from the caller, the piercing value from the weapon.
  auto* pierce = WeaponEffHelper::GetRuntimeEff<Weapon_StrikeEff>(bullet->bulletID);
  if (pierce && HasAll(flags, WeaponEffType::Strike)) {
    pierce->SetStrikeCount(strikeCount).SetPiercingValue(attribute_PercingValue);
  }
  auto* knockBack = WeaponEffHelper::GetRuntimeEff<Weapon_KnockBackEff>(bullet->bulletID);
  if (knockBack && HasAll(flags, WeaponEffType::KnockBack)) knockBack->SetKnockBackDis(knockBackDis);
}

// Looks

// Always from the grip: rapid kicks overlap, and would otherwise walk the weapon out of its hand.
void WeaponBase::ShootAnim(Vec2 direction) {
  const Node* hand = node().Parent();
  // The tween moves the local position, so the world direction is first turned into the hand's
  // space. Two yoyo loops go 0.2 back and return, 0.1 seconds in all.
  const Vec2 local = Normalized(hand ? hand->ToWorld().Inverse().Vector(direction) : direction);
  TweenLocalPosition(node(), -kRecoilDistance * local, kRecoilSeconds).From(Vec2(0)).Loops(2, Loop::Yoyo);
}

void WeaponBase::SetWeaponHot(bool hot) {
  // Repeated calls with the same state must not restart the pulse.
  if (hot == isHot) return;
  isHot = hot;
  if (!hotTween) {
    hotTween = TweenMember(*weaponImg, &SpriteView::color, kHotTint, kHotPulseSeconds)
                   .Loops(kForever, Loop::Yoyo)
                   .Keep();
  }
  if (hot) {
    hotTween.Restart();
  } else {
    hotTween.Pause();
    // Pausing leaves the tint wherever the pulse stood, so the colour is reset by hand.
    weaponImg->color = kWhite;
  }
}
