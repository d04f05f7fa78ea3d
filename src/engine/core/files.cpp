/*
 * Reads a file in blocks of 16 KiB until a read brings nothing.
 */
#include "engine/core/files.h"

#include <cstdio>

std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;

  std::string bytes;
  char block[1 << 14];
  while (const size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
  // A count of 0 means either the end or an error; this tells them apart, and must come before
  // fclose.
  const bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}
