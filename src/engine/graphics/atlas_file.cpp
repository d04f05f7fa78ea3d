/*
 * Converts an atlas between its structs and a text with one line per page or sprite. Both
 * directions go through ForEachNumber, so they agree on the order of a sprite's numbers. ToText
 * writes the pages first, because ReadLine accepts a sprite only after the page it names.
 */
#include "engine/graphics/atlas_file.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace {

// Lists the numbers of a sprite's line once, for reading and for writing.
template <typename Entry, typename Visit>
void ForEachNumber(Entry& sprite, Visit visit) {
  // The comma fold visits the fields from left to right, so this list is the file format;
  // reordering it makes existing files read wrongly.
  [&](auto&... numbers) { (visit(numbers), ...); }(
      sprite.page, sprite.x, sprite.y, sprite.width, sprite.height, sprite.boxLeft, sprite.boxTop,
      sprite.boxWidth, sprite.boxHeight, sprite.sliceLeft, sprite.sliceTop, sprite.sliceRight,
      sprite.sliceBottom, sprite.opaque);
}

bool ReadLine(std::istream& words, AtlasFile& atlas) {
  std::string kind;
  words >> kind;
  if (kind == "page") {
    AtlasFile::Page& page = atlas.pages.emplace_back();
    words >> std::quoted(page.file) >> page.width >> page.height;
    return words && page.width > 0 && page.height > 0;
  }
  if (kind == "sprite") {
    AtlasFile::Entry& sprite = atlas.sprites.emplace_back();
    words >> std::quoted(sprite.name);
    ForEachNumber(sprite, [&](auto& number) { words >> number; });
    // Pages are numbered from 0 in file order: after two page lines, a sprite on page 2 is
    // refused.
    return words && sprite.page >= 0 && sprite.page < std::ssize(atlas.pages);
  }
  // A blank line passes and adds nothing, while an unknown first word makes Parse throw.
  return kind.empty();
}

}  // namespace

AtlasFile AtlasFile::Parse(std::string_view text) {
  AtlasFile atlas;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    if (!ReadLine(words, atlas)) throw std::runtime_error("malformed atlas line: " + line);
  }
  return atlas;
}

std::string AtlasFile::ToText() const {
  std::ostringstream text;
  for (const Page& page : pages) {
    text << "page " << std::quoted(page.file) << ' ' << page.width << ' ' << page.height << '\n';
  }
  for (const Entry& sprite : sprites) {
    text << "sprite " << std::quoted(sprite.name);
    ForEachNumber(sprite, [&](auto number) { text << ' ' << number; });
    text << '\n';
  }
  return text.str();
}
