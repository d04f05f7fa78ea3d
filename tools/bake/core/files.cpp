/*
 * Reads and writes whole files as plain bytes and lists the files below a folder. Files that
 * cannot be read or written end in a BakeError, which puts the place in front of its message.
 */
#include "bake/core/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

BakeError::BakeError(const Path& file, int line, std::string_view message)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file.string(), line, message)
                                  : fmt::format("{}: {}", file.string(), message)) {}

std::string ReadWholeFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw BakeError(file, 0, "cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteWholeFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  stream.close();
  // Tested after close, which flushes, so this one test covers a failed opening, writing or
  // flushing.
  if (!stream) throw BakeError(file, 0, "cannot be written");
}

Paths FilesBelow(const Path& folder, std::string_view extension) {
  Paths files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const Path& file = entry.path();
    if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
    if (extension.empty() || file.extension() == extension) files.push_back(file);
  }
  // Folders are walked in no particular order. Fingerprint depends on the order of its list, so it
  // needs the same one each time.
  std::ranges::sort(files);
  return files;
}
