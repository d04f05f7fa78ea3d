/*
 * Opens fonts into a cache by typeface, and finds a character's typeface by asking them in turn.
 */
#include "engine/text/font_set.h"

#include "engine/core/errors.h"

std::optional<Typeface> FontSet::TypefaceFor(char32_t character) {
  using enum Typeface;
  // `han` stands before the fixed four, so it wins for shared characters; asking it twice changes
  // nothing. Fonts open only as far as the search gets.
  for (Typeface typeface : {Latin, Thai, han, SimplifiedChinese, TraditionalChinese, Japanese, Korean}) {
    if ((*this)[typeface].Has(character)) return typeface;
  }
  return std::nullopt;
}

const Font& FontSet::operator[](Typeface typeface) {
  const auto index = static_cast<size_t>(typeface);
  if (fonts[index]) return *fonts[index];
  const std::string path(kTypefacePaths[index]);
  try {
    fonts[index] = std::make_unique<Font>(readFile(path));
  } catch (const ContentError&) {
    throw;  // it names the file already
  } catch (const std::runtime_error& fault) {
    throw ContentError(path + ": " + fault.what());
  }
  return *fonts[index];
}
