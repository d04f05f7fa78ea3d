#include "platform/common/large_pages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The flags of the mapping that holds `address`, as /proc/self/smaps lists them.
std::string FlagsOfMappingAt(const void* address) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  bool holds = false;
  for (std::string line; std::getline(smaps, line);) {
    uintptr_t begin = 0, end = 0;
    char dash = 0;
    // A mapping's lines begin with one that gives its range, "begin-end" in hex.
    if (std::istringstream(line) >> std::hex >> begin >> dash >> end && dash == '-')
      holds = begin <= at && at < end;
    if (holds && line.starts_with("VmFlags:")) return line;
  }
  return "";
}

// In a process of its own: the small blocks of a crowd, made after the call, lie where large pages were asked
// for.
[[noreturn]] void CrowdLandsOnAdvisedPages() {
  PutHeapOnLargePages();
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 20'000; ++i) blocks.push_back(std::make_unique<char[]>(400));
  std::exit(FlagsOfMappingAt(blocks.back().get()).find(" hg") != std::string::npos ? 0 : 1);
}

// Resident memory in bytes, from /proc/self/statm (in pages).
size_t Resident() {
  size_t size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// In a process of its own: what another thread held for a picture, written through and freed, is no
// longer resident once it is freed.
[[noreturn]] void APictureFreedOnAThreadGoesBack() {
  PutHeapOnLargePages();
  constexpr size_t kPicture = size_t{30} << 20;
  const size_t before = Resident();
  std::thread([] {
    auto picture = std::make_unique<char[]>(kPicture);
    std::memset(picture.get(), 1, kPicture);
    asm volatile("" : : "r"(picture.get()) : "memory");  // the writes are kept
  }).join();
  std::exit(Resident() < before + kPicture / 4 ? 0 : 1);
}

TEST(LargePagesTest, TheHeapGrownAfterwardsIsAdvised) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a sanitizer brings its own allocator";
#endif
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
    GTEST_SKIP() << "this system has no large pages to give";
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with a heap nobody has touched
  EXPECT_EXIT(CrowdLandsOnAdvisedPages(), testing::ExitedWithCode(0), "");
}

TEST(LargePagesTest, BlocksFreedOnOtherThreadsGoBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a sanitizer brings its own allocator";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(APictureFreedOnAThreadGoesBack(), testing::ExitedWithCode(0), "");
}

}  // namespace
