/*
 * Makes a uniquely named folder among the system's temporary files and deletes it with its owner.
 */
#include "platform/common/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "outnumbered-XXXXXX") {
  // mkdtemp writes the final name over the X's in `path`.
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}
