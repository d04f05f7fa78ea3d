#pragma once

#include "weapons/thrown/cycle_weapon.h"

// The force field: an aura around the hero that hurts a monster as it enters, and then once a second.
// It is off during its pauses; at the top level it has none. Contacts and deaths are only noted as they
// come and applied by the active phase, whose own hits cause more of them.
class Weapon_Shield : public CycleWeapon {
 public:
  Weapon_Shield() : CycleWeapon(Cycle::ActivePause) {}

  void Describe(Fields& fields) override;
  void InitHand(WeaponHand& hand, Node* _faceTarget) override;
  void UpGrade(int targetLv) override;

  void UpdateShieldRadius();
  void OnMonsterDeath(int soleID) { removeRecordList.push_back(soleID); }
  void RemoveMonsterRecord(int soleID);

 protected:
  void Created() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void ReadLevel(int level) override;
  Routine Shoot() override;
  void EndPhase() override;
  void EndPause() override { ShowAura(true); }

 private:
  struct Inside {
    int soleID;
    Ref<MonsterBase> monster;
    double hurtTime;
  };

  void ApplyNotes();
  void HurtThoseDue();
  void ShowAura(bool on);

  Ref<CircleCollider> shieldCollider;
  Ref<Node> mShieldEff;
  float mShieldEeffScale = 1;  // of the aura's picture, at a radius of 1
  float mShieldRadius = 0;

  std::vector<Inside> inside;  // in order of entry
  std::vector<Ref<MonsterBase>> addRecordList;
  std::vector<int> removeRecordList;
};
