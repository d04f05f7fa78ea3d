/*
 * Parses a hex colour by packing its digits into one 32-bit RGBA word, then unpacking that a byte
 * at a time.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#FF8000" gives 0xFF8000, then 0xFF8000FF: without alpha digits a colour is opaque.
  if (text.size() == 7) bits = bits << 8 | 0xFF;

  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}
