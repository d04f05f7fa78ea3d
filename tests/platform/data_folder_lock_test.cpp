/*
 * Checks that a data folder admits one lock at a time, that other folders stay free, and that the
 * end of the holder frees its folder.
 */
#include "platform/common/data_folder_lock.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/errors.h"
#include "platform/common/temporary_folder.h"

namespace {

TEST(DataFolderLock, KeepsASecondGameOffTheFolderUntilTheFirstEnds) {
  const TemporaryFolder parent;
  const std::string folder = parent.Path() + "/new/data";
  // Held in an optional so that the lock can be destroyed in mid-test, while the folder itself
  // stays.
  std::optional<DataFolderLock> first(folder);
  try {
    DataFolderLock second(folder);
    ADD_FAILURE() << "two games hold one folder";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.what(), "The game is already running on the data folder " + folder + ".");
  }
  EXPECT_NO_THROW(DataFolderLock other(parent.Path() + "/other"));

  first.reset();
  EXPECT_NO_THROW(DataFolderLock again(folder));
}

}  // namespace
