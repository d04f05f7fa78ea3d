#include "engine/text/markup.h"

#include <array>

#include "engine/text/utf8.h"

namespace {

std::optional<Color> ParseColorTag(std::string_view tag) {
  constexpr std::string_view kPrefix = "color=";
  return tag.starts_with(kPrefix) ? Color::FromHex(tag.substr(kPrefix.size())) : std::nullopt;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // Removes a tag from the start of `text` and applies it; false when no tag that we know stands there.
  bool Take(std::string_view& text) {
    if (text.front() != '<') return false;
    const size_t close = text.find('>');
    if (close == std::string_view::npos || !Apply(text.substr(1, close - 1))) return false;
    text.remove_prefix(close + 1);
    return true;
  }

  StyledCharacter Style(char32_t code) const { return {code, colors[colorDepth], bold > 0, italic > 0}; }

 private:
  bool Apply(std::string_view tag) {
    if (tag == "b") {
      ++bold;
    } else if (tag == "i") {
      ++italic;
    } else if (tag == "/b" && bold > 0) {
      --bold;
    } else if (tag == "/i" && italic > 0) {
      --italic;
    } else if (tag == "/color" && colorDepth > 0) {
      --colorDepth;
    } else if (const auto color = ParseColorTag(tag); color && colorDepth + 1 < colors.size()) {
      colors[++colorDepth] = color;
    } else {
      return false;
    }
    return true;
  }

  int bold = 0;
  int italic = 0;
  std::array<std::optional<Color>, 8> colors;
  size_t colorDepth = 0;
};

}  // namespace

void ParseMarkup(std::string_view text, bool obeyTags, std::vector<StyledCharacter>& characters) {
  characters.clear();
  OpenTags tags;
  while (!text.empty()) {
    if (obeyTags && tags.Take(text)) continue;
    characters.push_back(tags.Style(TakeCharacter(text)));
  }
}
