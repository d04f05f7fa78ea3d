/*
 * Checks the choice of the data folder from XDG_DATA_HOME and HOME. A table tries DataFolderBelow
 * on plain strings; after that UserDataFolder runs on real environment variables and must also
 * make the folder.
 */
#include "platform/desktop/user_data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/common/temporary_folder.h"

namespace {

TEST(UserDataFolder, FollowsTheXdgRules) {
  struct Case {
    const char* dataHome;
    const char* home;
    std::optional<std::string> folder;
  };
  // An absolute data home wins. An empty or relative one is passed over for .local/share below the
  // home, and if that is not absolute either, there is no folder. A slash at the end is not
  // doubled.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/Outnumbered"},
      {"/data/", "/home/ann", "/data/Outnumbered"},
      {"", "/home/ann", "/home/ann/.local/share/Outnumbered"},
      {"data", "/home/ann", "/home/ann/.local/share/Outnumbered"},
      {"./data", "/home/ann/", "/home/ann/.local/share/Outnumbered"},
      {"", "", std::nullopt},
      {"data", "home/ann", std::nullopt},
  };
  for (const auto& [dataHome, home, folder] : cases) {
    EXPECT_EQ(DataFolderBelow(dataHome, home), folder) << "XDG_DATA_HOME=" << dataHome << " HOME=" << home;
  }
}

// Each test has a process of its own, so the variables can be changed.
TEST(UserDataFolder, IsMadeForTheUserAloneWhereTheVariablesSay) {
  const TemporaryFolder home;
  setenv("HOME", home.Path().c_str(), 1);
  for (const char* dataHome : {"", "relative/data"}) {
    setenv("XDG_DATA_HOME", dataHome, 1);
    const std::string folder = UserDataFolder();
    EXPECT_EQ(folder, home.Path() + "/.local/share/Outnumbered") << dataHome;
    const auto permissions = std::filesystem::status(folder).permissions();
    // Equality is stricter than testing for the owner's bits: one bit for the group or for others
    // fails it.
    EXPECT_EQ(permissions, std::filesystem::perms::owner_all) << dataHome;
  }
  EXPECT_FALSE(std::filesystem::exists("relative")) << "a folder was made below the working one";
}

}  // namespace
