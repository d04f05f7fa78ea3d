#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;  // absent: the colour of the whole text
  bool bold = false;
  bool italic = false;
};

// Decodes UTF-8 and applies the tags <b>, <i> and <color=#RRGGBB[AA]>, which may nest. Anything else in
// angle brackets is ordinary text. Replaces the contents of `characters`.
void ParseMarkup(std::string_view text, bool obeyTags, std::vector<StyledCharacter>& characters);
