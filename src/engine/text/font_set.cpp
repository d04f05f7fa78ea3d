#include "engine/text/font_set.h"

std::optional<Typeface> FontSet::TypefaceFor(char32_t character) {
  using enum Typeface;
  for (Typeface typeface : {Latin, Thai, han, SimplifiedChinese, TraditionalChinese, Japanese, Korean}) {
    if ((*this)[typeface].Has(character)) return typeface;
  }
  return std::nullopt;
}

const Font& FontSet::operator[](Typeface typeface) {
  const auto index = static_cast<size_t>(typeface);
  if (!fonts[index]) fonts[index] = std::make_unique<Font>(readFile(kTypefacePaths[index]));
  return *fonts[index];
}
