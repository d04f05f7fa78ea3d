#pragma once

#include <string_view>

// Removes the first character from `text`, which must not be empty, and returns it. A malformed byte
// gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
