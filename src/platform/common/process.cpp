#include "platform/common/process.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

std::string AssetFolderBesideProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

int64_t ProcessResidentBytes() {
  int64_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}
