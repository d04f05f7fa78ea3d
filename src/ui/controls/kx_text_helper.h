#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"

// Rich-text tags, and colours as upper-case hexadecimal text. Parsing past a text's end throws.
struct KX_TextHelper {
  enum class TextStyle { None, b, i, u, s, sub, sup };
  using Symbol = std::variant<std::monostate, TextStyle, Color>;

  struct HexTools {
    // 15 for anything that is no digit.
    static int HexToDecimal(char digit);
    static char DecimalToHexChar(int number);
    // Of the low 8, 24 and 32 bits.
    static std::string DecimalToHex8(uint32_t number);
    static std::string DecimalToHex24(uint32_t number);
    static std::string DecimalToHex32(uint32_t number);
    // 0xRRGGBBAA
    static uint32_t ColorToInt(Color color);
    static Color IntToColor(uint32_t number);
  };

  // Only bold and italic have tags.
  static std::string AddStyleSymbol(std::string_view text, TextStyle style);
  static std::string AddColorSymbol(std::string_view text, Color color);
  // The first goes innermost.
  static std::string AddSymbols(std::string_view text, const std::vector<Symbol>& symbols);

  static std::string EncodeColor32(Color color);
  static std::string EncodeColor24(Color color);
  static std::string EncodeColor(Color color) { return EncodeColor24(color); }
  static std::string EncodeColor(std::string_view text, Color color);
  static std::string EncodeAlpha(float alpha);

  static Color ParseColor32(std::string_view text, size_t offset);
  static Color ParseColor24(std::string_view text, size_t offset);
  static Color ParseColor(std::string_view text, size_t offset) { return ParseColor24(text, offset); }
  // The two digits after `index`.
  static float ParseAlpha(std::string_view text, size_t index);
};
