/*
 * Checks that a stored value is replaced whole or not at all. Subclasses of the store override
 * single steps of a write, to make one fail or to let a second store write in between; the tests
 * then read the value back and list the folder, so that a leftover draft shows up. The remaining
 * tests cover the removal of drafts and the refusal of keys that are not plain names.
 */
#include "platform/common/file_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/common/temporary_folder.h"

namespace {

enum class WriteStep { None, Open, Fill, Flush, Rename };

// Does what FileStore does except at the step named in `failing`, which a test may change between
// writes.
class FailingStore : public FileStore {
 public:
  using FileStore::FileStore;

  WriteStep failing = WriteStep::None;

 private:
  int Open(std::string& path) override { return failing == WriteStep::Open ? -1 : FileStore::Open(path); }
  bool Fill(int file, std::string_view bytes) override {
    if (failing != WriteStep::Fill) return FileStore::Fill(file, bytes);
    // Half of the bytes really reach the file before the failure is reported, as on a full disk,
    // so the draft holds a torn value that must not replace the old one.
    FileStore::Fill(file, bytes.substr(0, bytes.size() / 2));
    return false;
  }
  bool Flush(int file) override { return failing != WriteStep::Flush && FileStore::Flush(file); }
  bool Rename(const std::string& from, const std::string& to) override {
    return failing != WriteStep::Rename && FileStore::Rename(from, to);
  }
};

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  // A directory iterator gives no fixed order, and the tests compare whole lists.
  std::ranges::sort(names);
  return names;
}

TEST(FileStore, AWriteThatFailsAtAnyStepSaysSoAndLeavesTheOldValueWhole) {
  const TemporaryFolder folder;
  const std::string data = folder.Path() + "/not/there/yet";
  FailingStore store(data);
  EXPECT_EQ(store.Read("Profile"), std::nullopt);
  // Also shows that several missing levels of folders are made on the way.
  ASSERT_TRUE(store.Write("Profile", "the old value"));

  for (WriteStep step : {WriteStep::Open, WriteStep::Fill, WriteStep::Flush, WriteStep::Rename}) {
    store.failing = step;
    EXPECT_FALSE(store.Write("Profile", "the new value")) << static_cast<int>(step);
    EXPECT_EQ(store.Read("Profile"), "the old value");
    // The list includes hidden files, so a draft with a leading dot would be seen.
    EXPECT_EQ(FilesIn(data), std::vector<std::string>{"Profile"}) << "a draft is left behind";
  }
  store.failing = WriteStep::None;
  // Shorter than the old value, so bytes of the old one left at the end would show in the read.
  EXPECT_TRUE(store.Write("Profile", "new"));
  EXPECT_EQ(store.Read("Profile"), "new");
}

// A second game on the folder writes the same key while the first is halfway through its own write.
class InterruptedStore : public FileStore {
 public:
  InterruptedStore(const std::string& folder, FileStore& other) : FileStore(folder), other(other) {}

  bool otherWrote = false;

 private:
  bool Fill(int file, std::string_view bytes) override {
    // Runs after this store has opened its draft and before it fills it, so two drafts of one key
    // exist at once; they must not share a name.
    otherWrote = other.Write("Profile", "the other game's value");
    return FileStore::Fill(file, bytes);
  }

  FileStore& other;
};

TEST(FileStore, WritesThatOverlapEachLeaveAWholeValue) {
  const TemporaryFolder folder;
  FileStore other(folder.Path());
  InterruptedStore store(folder.Path(), other);
  ASSERT_TRUE(store.Write("Profile", "this game's value"));
  EXPECT_TRUE(store.otherWrote);
  // This store finishes last, so its value stands, without any mixture of the two.
  EXPECT_EQ(other.Read("Profile"), "this game's value");
  EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"Profile"});
}

TEST(FileStore, OnlyDraftsAreRemoved) {
  const TemporaryFolder folder;
  FileStore store(folder.Path());
  ASSERT_TRUE(store.Write("Profile", "kept"));
  for (const char* name : {".Profile.draft-a1B2c3", ".lock", "notes.draft-x"}) {
    std::ofstream(folder.Path() + "/" + name) << "left";
  }
  store.RemoveDrafts();
  // Of the three files added, just the one with both the leading dot and the draft ending goes.
  // The order is by character code: a dot, then capitals, then small letters.
  EXPECT_EQ(FilesIn(folder.Path()), (std::vector<std::string>{".lock", "Profile", "notes.draft-x"}));
}

TEST(FileStore, KeysCannotReachOutsideTheFolder) {
  const TemporaryFolder folder;
  FileStore store(folder.Path() + "/data");
  for (const char* key : {"", "../escaped", "a/b", ".."}) EXPECT_FALSE(store.Write(key, "x")) << key;
  // The parent is checked, not the data folder: an escaped file would land here, and a refused
  // write does not even make the data folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
