/*
 * Reads what the process knows of itself from Linux's /proc and the C library's allocator.
 */
#include "platform/common/process.h"

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

std::string AssetFolderBesideProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

HeapUse ProcessInfo::Heap() const {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that malloc maps on their own are missing from `arena` and `uordblks`, so they are
  // added to both.
  return {static_cast<int64_t>(heap.arena + heap.hblkhd), static_cast<int64_t>(heap.uordblks + heap.hblkhd)};
}

void ProcessInfo::TrimHeap() { malloc_trim(0); }

int64_t ProcessInfo::ResidentBytes() const {
  int64_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}
