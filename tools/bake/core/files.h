#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Path = std::filesystem::path;
using Paths = std::vector<Path>;

// A fault in the content, reported as "file:line: message". Lines count from 1; 0 means the whole file.
class BakeError : public std::runtime_error {
 public:
  BakeError(const Path& file, int line, std::string_view message);
};

std::string ReadWholeFile(const Path& file);
// Creates the file's folder if need be.
void WriteWholeFile(const Path& file, std::string_view bytes);

// The files below `folder` in sorted order, without hidden ones; none if there is no such folder.
// `extension` includes its dot; leave it out for files of any kind.
Paths FilesBelow(const Path& folder, std::string_view extension = {});
