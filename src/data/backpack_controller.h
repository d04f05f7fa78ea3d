#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "framework/core/scene_singleton.h"

class Sprite;

// One carried weapon.
struct WeaponData {
  int level = 0;  // 0 when fresh; windows show one more
  WeaponType type = WeaponType::Pistol;
  std::string detial;  // a key of the string table
  Ref<Sprite> main_weaponImg;
  Ref<Sprite> other_weaponImg;
};

// How far one stat has grown in this run.
struct BuffData {
  void SetData(int newLevel, PlayerGrowType newType, std::string newDetial, Ref<Sprite> newImage);

  int level = 0;
  PlayerGrowType type = PlayerGrowType::Hp;
  std::string detial;
  Ref<Sprite> image;
};

struct CharactorData {
  int id = 0;
};

// The books of the current run: the weapons carried and the stats raised. It passes each change on to
// the weapon slots or the player, and copies itself into the profile so that a run can be continued.
class BackPackController : public SceneSingleton<BackPackController> {
 public:
  // The first entry of the kind or null; only the first of the two warns about that.
  const WeaponData* GetPlayerWeaponData(WeaponType t) const;
  const WeaponData* TryGetPlayerWeaponData(WeaponType t) const;
  // All entries, or only the first of each kind.
  std::vector<WeaponData> GetPlayerWeaponData(bool isTypeFiltrate) const;
  const BuffData* GetPlayerBuffData(PlayerGrowType t) const;
  const std::vector<BuffData>& GetPlayerBuffData() const { return buffs; }
  bool IsWeaponFull() const;

  void PickUpGun(WeaponType weaponType);
  void UpGradeWeapon(WeaponType weaponType, int targetLv);
  void PlayerDataGrow(PlayerGrowType type, int time);

  void BackPackSave();
  // Expects a player whose stats have just been reset.
  void BackPackLoad();

  // Every run starts with the pistol, whatever is asked for.
  void SetInitWeapon(WeaponType weaponType);
  void ResetBackPack();
  void DataReset();

  std::vector<WeaponData> weapons;  // in order of pick-up
  std::vector<BuffData> buffs;      // one for each stat, in order of first addition

 protected:
  void OnInit() override;

 private:
  void AddLevelZeroBuffs();
  void StoreBuff(BuffData buff);
};
