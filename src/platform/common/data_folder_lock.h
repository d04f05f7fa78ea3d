#pragma once

#include <string>

// Keeps a second game off a data folder while this one runs, since each would save over what the other
// did. The lock is the system's own, so it ends with the process however that ends, and a crash never
// leaves a folder locked.
class DataFolderLock {
 public:
  // Throws a FatalError when another process holds the folder. Makes the folder if need be.
  explicit DataFolderLock(const std::string& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int file = -1;
};
