#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"

// Colours as 32-bit numbers (red in the top byte) and as upper-case hexadecimal texts.
class KXColTools {
 public:
  // Not clamped: a channel above 1 spills into its neighbour.
  static int32_t ColorToInt(Color color);
  static Color IntToColor(int32_t value);

  static std::string DecimalToHex32(int32_t value);
  static std::string DecimalToHex24(int32_t value);
  static std::string EncodeColor32(Color color);  // RRGGBBAA
  static std::string EncodeColor24(Color color);  // RRGGBB

  // 15 for anything that is no digit.
  static int HexToDecimal(char digit);
  // Both throw when the text is too short.
  static Color ParseColor32(std::string_view text, size_t offset = 0);
  static Color ParseColor24(std::string_view text, size_t offset = 0);
};
