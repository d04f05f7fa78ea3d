/*
 * Checks how the player's profile is created, stored, read back and repaired. The tests put JSON
 * text into the platform's store, let the save controller read it on first use, and compare the
 * resulting data or the text written later. Reboot() ends one run and begins the next, and the
 * ending run saves, so stored text must be written after it and before the controller is first
 * asked for. Further tests make writing fail, to see that an unreadable profile is kept and that
 * the player is told.
 */
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include "data/profile/game_save_controller.h"
#include "data/profile/profile_json.h"
#include "data/tables_test.h"
#include "engine/devices/system_info.h"
#include "framework/events/game_response.h"

using testing::ElementsAre;

namespace {

class ProfileTest : public TablesTest {
 protected:
  // Asked for anew at each use, because the controller does not carry over from one run to the
  // next.
  static GameSaveController& Saves() { return *GameSaveController::Instance(); }

  // Reboots before writing: the run that ends saves its own profile and would overwrite the text.
  // The reference returned is good until the next reboot.
  GameData& StartWith(const std::string& stored) {
    Reboot();
    EXPECT_TRUE(platform.store.Write("GameData", stored));
    return Saves().GData();
  }
};

TEST_F(ProfileTest, ANewProfileIsStoredFieldForFieldOnGoingToTheBackground) {
  Saves();
  // Creating the profile writes nothing; going to the background does.
  EXPECT_FALSE(platform.store.Has("GameData"));
  world->SetInBackground(true);
  EXPECT_EQ(
      platform.store.Read("GameData"),
      R"({"isUpgradeVersion":false,"firstVersion":")" + ApplicationVersion() +
          R"(","gold":100,"power":30,"Level":0,"CurrentLevelExperience":0,"RankLevel":1,)"
          R"("CurrentRankExperience":0,"oneTimeEvent":[],"playTime":0,"lastLoginTime":"2026-06-01 12:00:00",)"
          R"("offlineExperienceMinute":0,"isCommentVersion":false,"CommentStartCount":0,"WaveNum":0,)"
          R"("WaveSecond":0,"WaveType":0,"PassLevelCount":0,"buffData":[],"weaponData":[],)"
          R"("UnLockBigLevelRecord":[0],"UnLockBigLevelAnimRecord":[0],"beginPowerRecoverTime":null,)"
          R"("CoinDailyAdData":{"beginFreeFirstTime":null,"beginFreeAdTime":null,"GetFreeByAdCount":0},)"
          R"("PowerDailyAdData":{"beginFreeFirstTime":null,"beginFreeAdTime":null,"GetFreeByAdCount":0},)"
          R"("skillGainDataDict":{},"isMusicOn":true,"isSoundOn":true,"WatchAd2ReliveCount":2})");
}

TEST_F(ProfileTest, WhatWasPlayedSurvivesQuitting) {
  GameData& data = Saves().GData();
  data.WaveType = WaveType::Desert;
  data.weaponData = {{3, WeaponType::Knift}};
  data.buffData = {{2, PlayerGrowType::Dodge}};
  data.CoinDailyAdData = {"1780000000", "", 2};
  data.isMusicOn = false;
  data.AddOneTimeEvent("first");
  Saves().SaveUnLockBigLevel(WaveType::Desert);
  // Four calls leave skill 7 at level 3, not 4, as the stored text below shows.
  for (int i = 0; i < 4; ++i) Saves().SetSkillGainLevelRecord(7, 3);
  // A copy, since a reference would not outlast the reboot.
  const GameData played = data;

  Reboot();
  EXPECT_EQ(Saves().GData(), played);
  const std::string stored = platform.store.Read("GameData").value();
  // Enums are stored as their numbers: Dodge is 3 and Knift is 13.
  EXPECT_THAT(stored, testing::HasSubstr(
                          R"("buffData":[{"level":2,"type":3}],"weaponData":[{"level":3,"type":13}])"));
  EXPECT_THAT(stored, testing::HasSubstr(R"("skillGainDataDict":{"7":{"level":3}})"));
}

TEST_F(ProfileTest, AProfileWithoutUnlocksStartsAgainWithTheMapsItHadReached) {
  // Without an unlock list the profile counts as outdated: gold and rank return to their starting
  // values, and just the maps up to WaveType 1, Desert, are kept. The unknown key does no harm.
  const GameData& data = StartWith(R"({"WaveType":1,"gold":5000,"RankLevel":9,"WaveSecond":-5,"novel":[1]})");
  EXPECT_THAT(data.UnLockBigLevelRecord, ElementsAre(WaveType::GrassLand, WaveType::Desert));
  EXPECT_EQ(data.UnLockBigLevelAnimRecord, data.UnLockBigLevelRecord);
  EXPECT_EQ(std::tuple(data.gold, data.power, data.RankLevel, data.WaveSecond), std::tuple(100, 30, 1, 0));
  // A missing version reads as "0", which does not count as an upgrade, whereas "0.9" below does.
  EXPECT_EQ(data.firstVersion, "0");
  EXPECT_FALSE(data.isUpgradeVersion);

  EXPECT_TRUE(StartWith(R"({"firstVersion":"0.9"})").isUpgradeVersion);
}

// Found by the fuzzer: the unlock animations were left empty, and refilled at the next start.
TEST_F(ProfileTest, AProfileWithOnlyUnknownMapsStartsWithTheFirstAsANewOneWould) {
  for (const char* stored : {R"({"UnLockBigLevelRecord":[5]})",
                             R"({"UnLockBigLevelRecord":[7],"UnLockBigLevelAnimRecord":[9,null]})"}) {
    const GameData& data = StartWith(stored);
    // No map is left once the unknown numbers are dropped, so GrassLand is put back, and the
    // animation list must match it at this same start.
    EXPECT_THAT(data.UnLockBigLevelRecord, ElementsAre(WaveType::GrassLand)) << stored;
    EXPECT_EQ(data.UnLockBigLevelAnimRecord, data.UnLockBigLevelRecord) << stored;
  }
}

TEST_F(ProfileTest, EachUnreadableProfileIsCopiedAsideBeforeItIsReplaced) {
  // Text that breaks off, values of the wrong type, a bare null, and 100,000 nested arrays, which
  // a parser that recurses without a limit could not survive.
  const std::string kTexts[] = {
      R"({"gold":5000,"pow)", R"({"gold":"plenty"})", "null", R"({"weaponData":3})",
      R"({"gold":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"a":1})"};
  int copies = 0;
  for (const std::string& text : kTexts) {
    EXPECT_EQ(StartWith(text).gold, 100);
    Saves().Save();
    EXPECT_EQ(ProfileFromJson(platform.store.Read("GameData").value()).gold, 100);
    // The copies are numbered upwards, so a later one does not replace an earlier one.
    EXPECT_EQ(platform.store.Read("GameData.unreadable-" + std::to_string(++copies)), text);
  }
  EXPECT_TRUE(Logged("初始化失败,用新数据代替"));
}

// While it lasts, writing to any file fails as it would on a full disk, even for a user whom permissions
// do not stop.
class FullDisk {
 public:
  FullDisk() {
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to zero. The hard limit stays as it was, because an ordinary
    // process could not raise it again and the destructor could not restore the old value. The
    // limit holds for the whole process, so keep the object's scope short.
    const rlimit none{.rlim_cur = 0, .rlim_max = before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};

TEST_F(ProfileTest, AnUnreadableProfileIsKeptWhileItCannotBeCopied) {
  ASSERT_TRUE(platform.store.Write("GameData", "{garbled"));
  {
    const FullDisk full;
    Saves().Save();
  }
  EXPECT_TRUE(Logged("保存失败"));
  EXPECT_EQ(platform.store.Read("GameData"), "{garbled");

  // The failed attempt must not make the controller forget that the old text still needs a copy:
  // this save first sets it aside and then replaces it.
  Saves().Save();
  EXPECT_EQ(platform.store.Read("GameData.unreadable-1"), "{garbled");
  EXPECT_NE(platform.store.Read("GameData"), "{garbled");
}

TEST_F(ProfileTest, AFailedSaveIsLoggedAndToldInASentence) {
  std::vector<std::string> told;
  // Kept as a function because the listener has to be added again after the reboot.
  const auto listen = [&] {
    GameSaveController::SaveFailed().Add([&](std::string_view sentence) { told.emplace_back(sentence); });
  };
  const std::string failed = "The game could not be saved in " + platform.dataFolder + ": ";
  listen();
  {
    const FullDisk full;
    Saves().Save();
  }
  EXPECT_THAT(told, ElementsAre(failed + "GameData could not be written."));
  EXPECT_TRUE(Logged("保存失败"));

  Reboot();
  // A folder with something in it now takes the place of the file, so the profile can be neither
  // read nor set aside. The file has to be removed first, as create_directories cannot make a
  // folder where a file stands.
  std::filesystem::remove(platform.dataFolder + "/GameData");
  std::filesystem::create_directories(platform.dataFolder + "/GameData/inside");
  // Drops whatever was reported before this point, so that the list holds the coming save alone.
  told.clear();
  listen();
  Saves().Save();
  EXPECT_THAT(told,
              ElementsAre(failed + "the GameData there, which cannot be read, could not be set aside."));
  GameSaveController::SaveFailed().Clear();  // the world outlives `told`, and saves again as it quits
}

TEST_F(ProfileTest, WhatCannotBePlayedIsClampedOrDroppedAndTheRestKept) {
  WriteTable("RankConfig", "rankUpgradeList: [{levelNum: 1}, {levelNum: 2}]");
  WriteTable("PlayerDataConfig", "Maxlevel: 5");
  WriteTable("WeaponConfig", "weaponConfigList: [{weaponType: Pistol}]");
  WriteTable("WeaponResConfig", "allWeaponResList: [{weaponType: Pistol, weaponLvRes: [{}]}]");
  WriteTable("WeaponUpGradeConfig", "Pistol: {targetConfig: [{}, {}, {}]}");
  WriteTable("SkillUpGradeConfig", "mSkillUpGradeConfigList: [{skillID: 5, skillGainData: [{}, {}]}]");
  const std::string stored = R"({"gold":5000,"power":99999999999,"RankLevel":77,"WaveType":9,
      "UnLockBigLevelRecord":[0,1,42,null],"oneTimeEvent":null,"CoinDailyAdData":null,
      "beginPowerRecoverTime":"soon","PowerDailyAdData":{"beginFreeAdTime":"1780000000"},
      "weaponData":[null,{"level":9,"type":0},{"level":1,"type":0},{"level":1,"type":7},{"level":1,"type":99}],
      "buffData":[{"level":2000000000,"type":1},{"level":1,"type":-1}],
      "skillGainDataDict":{"5":{"level":8},"6":null}})";

  // Profile and tables may arrive in either order, and the result has to be the same. In the
  // second round `data` is taken before the tables load, so the corrections must reach the object
  // already handed out.
  for (const bool tablesFirst : {true, false}) {
    Reboot();
    if (tablesFirst) LoadTables();
    ASSERT_TRUE(platform.store.Write("GameData", stored));
    const GameData& data = Saves().GData();
    if (!tablesFirst) LoadTables();

    // The power is too large for an int and becomes INT_MAX; rank 77 becomes 2, the highest in the
    // table.
    EXPECT_EQ(std::tuple(data.gold, data.power, data.RankLevel), std::tuple(5000, INT_MAX, 2));
    // 9 is no map, and Desert, the last unlocked map that was kept, takes its place.
    EXPECT_EQ(data.WaveType, WaveType::Desert);
    EXPECT_THAT(data.UnLockBigLevelRecord, ElementsAre(WaveType::GrassLand, WaveType::Desert));
    EXPECT_EQ(data.beginPowerRecoverTime, std::nullopt);
    EXPECT_EQ(data.PowerDailyAdData.beginFreeAdTime, "1780000000");
    // Weapon levels count from 0, so three configs allow 2 at most and level 9 becomes 2. The
    // null, the second pistol, the type without tables and the unknown type are dropped.
    EXPECT_THAT(data.weaponData, ElementsAre(WeaponSaveData{2, WeaponType::Pistol}));
    // Maxlevel caps the level at 5, and the type of -1 is dropped.
    EXPECT_THAT(data.buffData, ElementsAre(BuffSaveData{5, PlayerGrowType::PickupRange}));
    // Skill levels count from 1: two entries allow level 2, and 8 is brought down to it.
    EXPECT_EQ(Saves().CheckCurrentSkillGainLevel(5), 2);
  }
  EXPECT_TRUE(Logged("RankLevel 77 becomes 2"));
}

TEST_F(ProfileTest, GoldAndEnergyAnnounceThemselvesAndSaturate) {
  std::vector<std::string_view> heard;
  GameResponse::Get().OnUpdateFixedBoardInfo.Add(
      [&](FixedBoardInfoType type) { heard.push_back(EnumName(type)); });
  GameResponse::Get().OnRedPointStateChange.Add([&] { heard.push_back("badges"); });
  // The profile already holds 100 gold, so a plain addition would overflow.
  Saves().AddGold(INT_MAX);
  Saves().AddPower(INT_MAX);
  EXPECT_EQ(Saves().Gold(), INT_MAX);
  EXPECT_EQ(Saves().Power(), INT_MAX);
  EXPECT_THAT(heard, ElementsAre("Coin", "badges", "Power"));
}

TEST_F(ProfileTest, VersionsCompareByNumber) {
  // Parts compare as numbers, so 10 beats 9, and an extra part makes a version later. Versions
  // with an empty part, a single part or five parts give false, whichever side they are on.
  const std::tuple<const char*, const char*, bool> kCases[] = {
      {"1.0.10", "1.0.9", true}, {"1.1", "1.1", false}, {"1.2.0", "1.2", true},      {"1.2", "1.2.0", false},
      {"1.0", "0", false},       {"2.", "1.0", false},  {"2.0.0.0.0", "1.0", false}, {"2.0", "", false}};
  for (const auto& [newer, older, isLater] : kCases) {
    EXPECT_EQ(GameSaveController::CompareVersion(newer, older), isLater) << newer << " against " << older;
  }
}

}  // namespace
