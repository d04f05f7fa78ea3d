#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/font.h"
#include "engine/text/typeface.h"

// The game's fonts, each opened on first use, and the choice of which one draws a character.
class FontSet {
 public:
  using FileReader = std::function<std::string(std::string_view path)>;

  explicit FontSet(FileReader readFile) : readFile(std::move(readFile)) {}

  // The face to try first for the characters that Chinese, Japanese and Korean share.
  void PreferForHan(Typeface typeface) { han = typeface; }

  // Absent when no font has the character.
  std::optional<Typeface> TypefaceFor(char32_t character);

  const Font& operator[](Typeface typeface);

 private:
  FileReader readFile;
  std::array<std::unique_ptr<Font>, kTypefacePaths.size()> fonts;
  Typeface han = Typeface::SimplifiedChinese;
};
