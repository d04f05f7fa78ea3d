/*
 * Loads the profile when the component starts, keeps it in memory and writes it back on pause or
 * quit. Loading goes in stages: parse, fill in starting values, repair values, then fit to the
 * config tables, at once or when those have loaded. A text that cannot be read leads to a new
 * profile in memory, and storedTextIsUnread makes Save() copy the old text aside before it writes.
 * The setters change memory alone, so a change reaches the store with the next Save().
 */
#include "data/profile/game_save_controller.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/config/config_controller.h"
#include "data/profile/profile_json.h"
#include "data/profile/profile_repair.h"
#include "engine/core/world_local.h"
#include "engine/devices/devices.h"
#include "engine/devices/key_value_store.h"
#include "engine/devices/system_info.h"
#include "engine/engine.h"
#include "framework/events/game_response.h"
#include "framework/helpers/date_time.h"
#include "framework/sound/kx_music_mgr.h"

REGISTER_COMPONENT(GameSaveController);

namespace {

constexpr std::string_view kStoreKey = "GameData";

KeyValueStore& Store() { return *TheDevices().store; }

// AddGold and AddPower sum in 64 bits, so 2147483647 + 1 arrives here intact and is held at
// 2147483647.
int Saturated(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Lists(const std::vector<WaveType>& maps, WaveType map) {
  return std::ranges::find(maps, map) != maps.end();
}

// Nothing, with an error in the log, unless the text is two to four numbers with dots between.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
  std::vector<int> numbers;
  const char* end = text.data() + text.size();
  // Each pass reads one number and ends on its dot, which ++at then skips. "1.2" gives {1, 2}; "5"
  // has too few parts, and "1.2." fails on the empty part after the last dot.
  for (const char* at = text.data();; ++at) {
    int number = 0;
    const auto [stop, error] = std::from_chars(at, end, number);
    if (error != std::errc() || number < 0) break;
    numbers.push_back(number);
    if (stop == end && numbers.size() >= 2 && numbers.size() <= 4) return numbers;
    if (stop == end || *stop != '.') break;
    at = stop;
  }
  Log::Error("'{}' is not a version", text);
  return std::nullopt;
}

}  // namespace

void GameSaveController::OnInit() {
  if (!Store().Has(kStoreKey)) return InitNewData();
  try {
    ReadStoredProfile();
  } catch (const ProfileError& error) {
    // If the copy fails the flag is set, and Save() tries again before it overwrites the text.
    storedTextIsUnread = !CopyStoredTextAside();
    InitNewData();
    Log::Error("初始化失败,用新数据代替{}", error.what());
  }
}

void GameSaveController::ReadStoredProfile() {
  const std::optional<std::string> text = Store().Read(kStoreKey);
  if (!text) throw ProfileError("the stored profile cannot be opened");
  if (text->empty()) return InitNewData();

  // ProfileFromJson fills a record of its own, so a failed parse leaves data as it was.
  data = ProfileFromJson(*text);
  data.Init();
  RepairValues(data);
  if (data.firstVersion.value_or("").empty()) data.firstVersion = "0";
  data.isUpgradeVersion = CompareVersion(ApplicationVersion(), *data.firstVersion);

  ConfigController& config = *ConfigController::Instance();
  if (config.IsLoaded()) {
    FitToTables();
  } else {
    // The tables are not there yet, so the fitting waits for their signal.
    config.loaded.Add(this, &GameSaveController::FitToTables);
  }
}

void GameSaveController::FitToTables() { RepairAgainstTables(data, *ConfigController::Instance()); }

// Copies are numbered, so that a second mishap does not replace the copy of the first.
bool GameSaveController::CopyStoredTextAside() {
  const std::optional<std::string> text = Store().Read(kStoreKey);
  // Without a text to copy this succeeds only if the key is gone, as there is then nothing to
  // keep.
  if (!text) return !Store().Has(kStoreKey);
  for (int number = 1;; ++number) {
    const std::string key = fmt::format("{}.unreadable-{}", kStoreKey, number);
    if (!Store().Has(key)) return Store().Write(key, *text);
    // The same text is already kept, so a repeated failure adds no further copy. A copy that
    // cannot be read counts as different, and the next number is tried.
    if (Store().Read(key) == text) return true;
  }
}

void GameSaveController::InitNewData() {
  // The reset comes first, since FixedNewRecord grants the starting values only while no map is
  // listed.
  data = {};
  Log::Info("new data");
  data.firstVersion = ApplicationVersion();
  data.FixedNewRecord();  // which hands out the first map, gold, energy and rank
  data.lastLoginTime = DateTime::Now().ToString();
}

void GameSaveController::Save() {
  if (storedTextIsUnread) {
    // The unreadable text is the player's only copy of their progress: it is not replaced unkept.
    if (!CopyStoredTextAside())
      return ReportFailedSave("the GameData there, which cannot be read, could not be set aside");
    storedTextIsUnread = false;
  }
  if (!Store().Write(kStoreKey, ProfileToJson(data))) ReportFailedSave("GameData could not be written");
}

void GameSaveController::ReportFailedSave(std::string_view reason) {
  Log::Error("保存失败{}", reason);
  SaveFailed()(fmt::format("The game could not be saved in {}: {}.", TheDevices().dataFolder, reason));
}

Signal<std::string_view>& GameSaveController::SaveFailed() { return WorldLocal<Signal<std::string_view>>(); }

void GameSaveController::AppPaused(bool paused) {
  if (paused) Save();
}

void GameSaveController::AppQuitting() { Save(); }

void GameSaveController::SetGold(int64_t value) {
  data.gold = Saturated(value);
  GameResponse::Get().OnUpdateFixedBoardInfo(FixedBoardInfoType::Coin);
  GameResponse::Get().OnRedPointStateChange();
}

void GameSaveController::SetPower(int64_t value) {
  data.power = Saturated(value);
  GameResponse::Get().OnUpdateFixedBoardInfo(FixedBoardInfoType::Power);
}

void GameSaveController::ProcessMusicSetting() {
  KXMusicMgr& music = *KXMusicMgr::Instance();
  data.isMusicOn ? music.EnableBGM() : music.DisableBGM();
  data.isSoundOn ? music.EnableSound() : music.DisableSound();
}

int GameSaveController::CheckCurrentSkillGainLevel(int skillID) const {
  // Unlike operator[], find adds no empty record to the profile when the skill is unknown.
  const auto record = data.skillGainDataDict.find(std::to_string(skillID));
  return record == data.skillGainDataDict.end() ? 0 : record->second.level;
}

void GameSaveController::SetSkillGainLevelRecord(int skillID, int max) {
  // A missing record is created at level 0, so the first call gives 1. With a max of 5, level 4
  // becomes 5 and stays there; a max of 0 or less sets no cap.
  int& level = data.skillGainDataDict[std::to_string(skillID)].level;
  level = Saturated(level + int64_t{1});
  if (max > 0) level = std::min(level, max);
}

void GameSaveController::SaveUnLockBigLevel(WaveType map) {
  if (!IsUnLockBigLevel(map)) data.UnLockBigLevelRecord.push_back(map);
}

bool GameSaveController::IsUnLockBigLevel(WaveType map) const {
  return Lists(data.UnLockBigLevelRecord, map);
}

void GameSaveController::SaveUnLockBigLevelAnim(WaveType map) {
  if (!IsUnLockBigLevelAnim(map)) data.UnLockBigLevelAnimRecord.push_back(map);
}

bool GameSaveController::IsUnLockBigLevelAnim(WaveType map) const {
  return Lists(data.UnLockBigLevelAnimRecord, map);
}

// Even 0 becomes 1, so IsNeedShowCommented is false after a call.
void GameSaveController::SetCommentStartCount(int star) { data.CommentStartCount = std::clamp(star, 1, 5); }

bool GameSaveController::IsNeedShowCommented() const {
  return data.isCommentVersion && data.CommentStartCount <= 0 && data.PassLevelCount > 1;
}

bool GameSaveController::CompareVersion(std::string_view new_version, std::string_view old_version) {
  if (new_version.empty() || old_version.empty()) return false;
  const auto newer = ParseVersion(new_version);
  const auto older = ParseVersion(old_version);
  // Vectors compare number by number, so 1.10 is later than 1.9, and 1.2.0 is later than 1.2
  // because it is longer.
  return newer && older && *newer > *older;
}
