#pragma once

#include <cstdint>
#include <string_view>

#include "data/profile/game_data.h"
#include "engine/core/signal.h"
#include "framework/core/scene_singleton.h"

// Owns the player's profile. It is read once, changed in place, and written when the game goes to the
// background or quits. A stored text that cannot be read is copied aside before anything replaces it.
class GameSaveController : public SceneSingleton<GameSaveController> {
 public:
  GameData& GData() { return data; }

  // Changes are announced to the top bar, and stop at the ends of int instead of overflowing.
  int Gold() const { return data.gold; }
  void SetGold(int64_t value);
  void AddGold(int64_t amount) { SetGold(data.gold + amount); }
  int Power() const { return data.power; }
  void SetPower(int64_t value);
  void AddPower(int64_t amount) { SetPower(data.power + amount); }

  // Applies the music and sound switches.
  void ProcessMusicSetting();

  // 0 for a skill that was never bought.
  int CheckCurrentSkillGainLevel(int skillID) const;
  // Raises the skill by one level, up to `max` when that is above 0.
  void SetSkillGainLevelRecord(int skillID, int max);

  void SaveUnLockBigLevel(WaveType map);
  bool IsUnLockBigLevel(WaveType map) const;
  void SaveUnLockBigLevelAnim(WaveType map);
  bool IsUnLockBigLevelAnim(WaveType map) const;

  void SetCommentStartCount(int star);
  bool IsNeedShowCommented() const;

  // Whether the first is the later. Versions are two to four numbers with dots between.
  static bool CompareVersion(std::string_view new_version, std::string_view old_version);

  void InitNewData();
  void Save();
  // Raised with a sentence for the player when a save fails. The game's log is off, so the application
  // passes it on itself.
  static Signal<std::string_view>& SaveFailed();

 protected:
  void OnInit() override;
  void AppPaused(bool paused) override;
  void AppQuitting() override;

 private:
  void ReadStoredProfile();
  void FitToTables();
  bool CopyStoredTextAside();
  void ReportFailedSave(std::string_view reason);

  GameData data;
  bool storedTextIsUnread = false;  // and has no copy yet
};
