#include "platform/common/file_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/common/temporary_folder.h"

namespace {

enum class WriteStep { None, Open, Fill, Flush, Rename };

class FailingStore : public FileStore {
 public:
  using FileStore::FileStore;

  WriteStep failing = WriteStep::None;

 private:
  int Open(const std::string& path) override {
    return failing == WriteStep::Open ? -1 : FileStore::Open(path);
  }
  bool Fill(int file, std::string_view bytes) override {
    if (failing != WriteStep::Fill) return FileStore::Fill(file, bytes);
    FileStore::Fill(file, bytes.substr(0, bytes.size() / 2));
    return false;
  }
  bool Flush(int file) override { return failing != WriteStep::Flush && FileStore::Flush(file); }
  bool Rename(const std::string& from, const std::string& to) override {
    return failing != WriteStep::Rename && FileStore::Rename(from, to);
  }
};

TEST(FileStore, AWriteThatFailsAtAnyStepSaysSoAndLeavesTheOldValueWhole) {
  const TemporaryFolder folder;
  FailingStore store(folder.Path() + "/not/there/yet");
  EXPECT_EQ(store.Read("Profile"), std::nullopt);
  ASSERT_TRUE(store.Write("Profile", "the old value"));

  for (WriteStep step : {WriteStep::Open, WriteStep::Fill, WriteStep::Flush, WriteStep::Rename}) {
    store.failing = step;
    EXPECT_FALSE(store.Write("Profile", "the new value")) << static_cast<int>(step);
    EXPECT_EQ(store.Read("Profile"), "the old value");
  }
  store.failing = WriteStep::None;
  EXPECT_TRUE(store.Write("Profile", "new"));
  EXPECT_EQ(store.Read("Profile"), "new");
}

TEST(FileStore, KeysCannotReachOutsideTheFolder) {
  const TemporaryFolder folder;
  FileStore store(folder.Path() + "/data");
  for (const char* key : {"", "../escaped", "a/b", ".."}) EXPECT_FALSE(store.Write(key, "x")) << key;
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
