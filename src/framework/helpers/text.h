#pragma once

#include <string_view>
#include <vector>

// Without white space at either end.
std::string_view Trimmed(std::string_view text);
// The trimmed pieces between any of the separators; empty ones are dropped.
std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separators);
