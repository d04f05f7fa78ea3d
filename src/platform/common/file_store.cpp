#include "platform/common/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"

namespace {
constexpr char kDraftMark[] = ".draft-";
}

std::optional<std::string> FileStore::PathOf(std::string_view key) const {
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
  if (key.empty() || key.starts_with('.') || !std::ranges::all_of(key, isPlain)) return std::nullopt;
  return folder + "/" + std::string(key);
}

bool FileStore::Has(std::string_view key) const {
  const std::optional<std::string> path = PathOf(key);
  return path && access(path->c_str(), F_OK) == 0;
}

std::optional<std::string> FileStore::Read(std::string_view key) const {
  const std::optional<std::string> path = PathOf(key);
  return path ? ReadFile(*path) : std::nullopt;
}

bool FileStore::Write(std::string_view key, std::string_view value) {
  const std::optional<std::string> path = PathOf(key);
  if (!path) return false;
  std::error_code ignored;  // a missing folder fails the next step
  std::filesystem::create_directories(folder, ignored);

  // No key starts with a dot, so no draft is ever read as a value.
  std::string draft = folder + "/." + std::string(key) + kDraftMark + "XXXXXX";
  const int file = Open(draft);
  if (file < 0) return false;
  const bool flushed = Fill(file, value) && Flush(file);
  if (close(file) != 0 || !flushed || !Rename(draft, *path)) {
    unlink(draft.c_str());
    return false;
  }

  // The new value is in place; this only hurries the new name to the disk.
  if (const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
    fsync(directory);
    close(directory);
  }
  return true;
}

void FileStore::RemoveDrafts() const {
  std::error_code error;  // a folder that cannot be listed has no drafts that could be removed
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (name.starts_with('.') && name.find(kDraftMark) != std::string::npos) unlink(entry->path().c_str());
  }
}

int FileStore::Open(std::string& path) { return mkostemp(path.data(), O_CLOEXEC); }

bool FileStore::Fill(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;  // a write that makes no progress would never end
    bytes.remove_prefix(written);
  }
  return true;
}

bool FileStore::Flush(int file) { return fsync(file) == 0; }

bool FileStore::Rename(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str()) == 0;
}
