/*
 * Hurts monsters inside a circle around the hero, at entry and then at one-second intervals.
 * Trigger callbacks strike newcomers at once but leave the `inside` list alone; they queue their
 * changes in two note lists. Shoot applies those notes each frame before it looks for repeat hits
 * that are due. EndPhase and EndPause switch the collider and the picture together.
 */
#include "weapons/thrown/shield.h"

#include "battle/player/player_controller.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "framework/events/game_response.h"
#include "monsters/monster_base.h"
#include "weapons/weapon_hit.h"

REGISTER_COMPONENT(Weapon_Shield);

namespace {

constexpr float kHurtSeconds = 1;

}  // namespace

void Weapon_Shield::Describe(Fields& fields) {
  CycleWeapon::Describe(fields);
  fields("shieldCollider", shieldCollider);
  fields("mShieldEff", mShieldEff);
  fields("mShieldEeffScale", mShieldEeffScale);
}

void Weapon_Shield::Created() {
  GameResponse::Get().OnMonsterDeath.Add(this, &Weapon_Shield::OnMonsterDeath);
}

// The aura is centred on the hero, whichever hand holds it.
void Weapon_Shield::InitHand(WeaponHand& hand, Node* _faceTarget) {
  CycleWeapon::InitHand(hand, _faceTarget);
  const auto& player = PlayerController::APlayerController();
  if (!player) return;
  // The collider wants an offset in the weapon's own space, so the hero's world position is
  // converted. Without a player the old offset stays.
  shieldCollider->offset = node().ToWorld().Inverse().Point(player->bodyCenter->Position());
  mShieldEff->SetLocalPosition(shieldCollider->offset);
}

void Weapon_Shield::ReadLevel(int level) {
  mShieldRadius = LevelTables().Shield.targetConfig.at(level).radius;
  UpdateShieldRadius();
}

// The cycle runs on, so that a pause under way still ends by bringing the aura back.
void Weapon_Shield::UpGrade(int targetLv) {
  CycleWeapon::UpGrade(targetLv);
  if (IsAtTopLevel()) StartEndless();
}

void Weapon_Shield::UpdateShieldRadius() {
  // Picture and collider change together, so what is seen matches what hurts. A picture scale of
  // 0.5 and a radius of 6 give a scale of 3.
  mShieldEff->SetLocalScale(mShieldEeffScale * mShieldRadius);
  shieldCollider->radius = mShieldRadius;
}

void Weapon_Shield::TriggerEntered(Collider& other) {
  MonsterBase* monster = MonsterOf(other);
  if (!monster) return;
  addRecordList.push_back(monster);
  DoAttack(monster);
}

void Weapon_Shield::TriggerExited(Collider& other) {
  MonsterBase* monster = MonsterOf(other);
  if (!monster) return;
  // Removals are applied first, so an entry still waiting would put it back in.
  std::erase(addRecordList, Ref<MonsterBase>(monster));
  removeRecordList.push_back(monster->soleID);
}

Routine Weapon_Shield::Shoot() {
  const double beginTime = Time::Now();
  do {
    ApplyNotes();
    HurtThoseDue();
    co_yield NextFrame();
  } while (!IsPhaseOver(beginTime));
}

void Weapon_Shield::ApplyNotes() {
  // Removals come first, so a monster that left and came back between two frames loses its old
  // entry and gets a new one.
  for (const int soleID : removeRecordList) RemoveMonsterRecord(soleID);
  removeRecordList.clear();
  for (const Ref<MonsterBase>& monster : addRecordList) {
    if (!monster || std::ranges::count(inside, monster->soleID, &Inside::soleID)) continue;
    // The hit at entry has already been dealt, so the clock starts now and the next hit is due a
    // second later.
    inside.push_back({monster->soleID, monster, Time::Now()});
  }
  addRecordList.clear();
}

void Weapon_Shield::RemoveMonsterRecord(int soleID) {
  // Matching by id works even when the entry's reference is empty. Deaths outside the aura are
  // reported too, and match nothing.
  std::erase_if(inside, [soleID](const Inside& entry) { return entry.soleID == soleID; });
}

void Weapon_Shield::HurtThoseDue() {
  for (Inside& entry : inside) {
    if (!HasPassed(kHurtSeconds, entry.hurtTime)) continue;
    // DoAttack may kill, and the death is then only noted in removeRecordList. `inside` therefore
    // keeps its size during this loop.
    entry.hurtTime = Time::Now();
    DoAttack(entry.monster.Get());
  }
}

void Weapon_Shield::EndPhase() {
  ShowAura(false);
  // removeRecordList may keep its ids: the next ApplyNotes runs them against an empty list before
  // it adds anyone.
  inside.clear();
  addRecordList.clear();
}

void Weapon_Shield::ShowAura(bool on) {
  shieldCollider->SetEnabled(on);
  mShieldEff->SetActive(on);
}
