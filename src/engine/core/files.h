#pragma once

#include <optional>
#include <string>

// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
