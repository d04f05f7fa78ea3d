#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/text/typeface.h"

using CharacterSet = std::set<char32_t>;

void CollectCharacters(std::string_view utf8, CharacterSet& characters);

// The installed Noto font of that typeface, cut down to what it has of `characters` and the alphabets.
std::string CutFont(Typeface typeface, const CharacterSet& characters);
