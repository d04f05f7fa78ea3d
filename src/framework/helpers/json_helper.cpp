/*
 * Writes a text to a file, replacing what it held, and throws on failure.
 */
#include "framework/helpers/json_helper.h"

#include <fstream>

void JsonHelper::WriteText(const std::string& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  // Closing flushes the buffer, so a late write error still shows in the check below.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
}
