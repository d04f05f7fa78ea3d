// The text form of GameData::lastLoginTime: the local date and time, as in "2026-03-09 18:05:41".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string LocalTimeTextNow();

// The Unix seconds that a text stands for; nothing when it is no such time.
std::optional<int64_t> ParseLocalTimeText(std::string_view text);
