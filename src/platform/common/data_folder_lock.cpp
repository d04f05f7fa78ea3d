#include "platform/common/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/errors.h"

namespace {

// A folder that takes no new file, such as one on a read-only disk, cannot be written by any game, so
// there is nothing to keep apart there and it is read without a lock.
int OpenLockFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  return file >= 0 ? file : open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
  std::error_code ignored;  // a folder that cannot be made cannot be written either
  std::filesystem::create_directories(folder, ignored);
  file = OpenLockFile(folder + "/.lock");
  if (file < 0 || flock(file, LOCK_EX | LOCK_NB) == 0) return;
  const bool held = errno == EWOULDBLOCK;
  close(file);
  file = -1;
  if (held) throw FatalError("The game is already running on the data folder " + folder + ".");
}

DataFolderLock::~DataFolderLock() {
  if (file >= 0) close(file);
}
