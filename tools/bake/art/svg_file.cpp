/*
 * Finds the sprites that an SVG file marks and reads their settings. ReadSvgFile walks the
 * elements of the file itself, not those of its includes, which therefore lend elements and styles
 * but add no sprites. The library lifts the markup of each sprite, and the data- attributes supply
 * the rest.
 */
#include "bake/art/svg_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "bake/art/svg_library.h"

namespace {

// RejectUnknownMarks refuses any other data- attribute, so a new one has to be listed here.
constexpr std::string_view kMarks[] = {"data-sprite", "data-figure", "data-box", "data-slice",
                                       "data-density"};

template <size_t kCount>
std::optional<std::array<float, kCount>> Numbers(const xmlNode* element, const char* attribute) {
  const auto text = Attribute(element, attribute);
  if (!text) return std::nullopt;
  std::array<float, kCount> numbers;
  std::istringstream words(*text);
  for (float& number : numbers) words >> number;
  // Too few numbers leave the stream failed, and anything after the last one is read into `rest`.
  // "0 0 32 16" passes for four, but "0,0,32,16" does not, as the comma stops the second read.
  if (std::string rest; !words || words >> rest) {
    throw ErrorAt(element, fmt::format("{} needs {} number(s), not '{}'", attribute, kCount, *text));
  }
  return numbers;
}

// The nearest element upwards that sets a density decides, and 1 holds where none does.
float DensityOf(const xmlNode* element) {
  if (!element) return 1;
  const auto own = Numbers<1>(element, "data-density");
  if (!own) return DensityOf(ParentOf(element));
  if (own->front() <= 0) throw ErrorAt(element, "data-density must be above 0");
  return own->front();
}

void RejectUnknownMarks(const xmlNode* element) {
  for (const auto& [name, value] : AttributesOf(element)) {
    if (name.starts_with("data-") && std::ranges::count(kMarks, name) == 0) {
      throw ErrorAt(element, "unknown attribute " + name);
    }
  }
}

// Only direct children of the figure count, and only groups and uses with an id; a bare path is no
// part.
bool IsPartOfFigure(const xmlNode* element) {
  const xmlNode* parent = ParentOf(element);
  return parent && Attribute(parent, "data-figure") && Attribute(element, "id") &&
         (NameOf(element) == "g" || NameOf(element) == "use");
}

SvgSprite ReadSprite(const SvgLibrary& library, xmlNode* element, const xmlNode* origin) {
  SvgSprite sprite{.name = Attribute(element, "id").value_or(""),
                   .file = FileOf(element),
                   .line = int(xmlGetLineNo(element)),
                   .markup = library.Lift(element, origin),
                   .density = DensityOf(element)};
  if (sprite.name.empty()) throw ErrorAt(element, "a sprite needs an id");
  // Without the attribute the box keeps no size, which later has the sprite trimmed to its ink.
  if (const auto box = Numbers<4>(element, "data-box")) {
    const auto [left, top, width, height] = *box;
    if (width <= 0 || height <= 0) throw ErrorAt(element, "data-box has no area");
    sprite.box = {left, top, width, height};
  }
  if (const auto slice = Numbers<4>(element, "data-slice")) sprite.slice = *slice;
  return sprite;
}

}  // namespace

SvgFile ReadSvgFile(const Path& file) {
  const SvgLibrary library(file);
  SvgFile result{.includes = library.Includes()};
  for (xmlNode* element : TreeOf(library.Root())) {
    RejectUnknownMarks(element);
    // Tested first, so a part of a figure that is itself marked is read once, with its own origin
    // as the pivot.
    if (Attribute(element, "data-sprite")) {
      result.sprites.push_back(ReadSprite(library, element, element));
    } else if (IsPartOfFigure(element)) {
      // The parent is the origin, so all parts of a figure share one pivot.
      result.sprites.push_back(ReadSprite(library, element, ParentOf(element)));
    }
  }
  return result;
}
