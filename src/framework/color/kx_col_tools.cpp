/*
 * Converts colours between float channels, packed 32-bit numbers and hexadecimal text, going
 * through whole bytes in each direction. Encoding packs first and then prints the number, while
 * parsing reads pairs of digits straight into channels.
 */
#include "framework/color/kx_col_tools.h"

#include <fmt/core.h>

#include <cmath>

namespace {

constexpr float kPerByte = 1.0f / 255;

// The default rounding mode takes halves to the even neighbour.
uint32_t Rounded(float channel) { return static_cast<uint32_t>(std::lrint(channel * 255)); }

// The mask also removes the sign bits that shifting a negative number brings in.
float ChannelOf(int32_t value, int shift) { return static_cast<float>(value >> shift & 0xFF) * kPerByte; }

float ChannelAt(std::string_view text, size_t at) {
  // "80" gives 8 * 16 + 0 = 128, a channel of about 0.502.
  const int byte = KXColTools::HexToDecimal(text.at(at)) * 16 + KXColTools::HexToDecimal(text.at(at + 1));
  return ChannelOf(byte, 0);
}

}  // namespace

int32_t KXColTools::ColorToInt(Color color) {
  return static_cast<int32_t>(Rounded(color.r) << 24 | Rounded(color.g) << 16 | Rounded(color.b) << 8 |
                              Rounded(color.a));
}

Color KXColTools::IntToColor(int32_t value) {
  return {ChannelOf(value, 24), ChannelOf(value, 16), ChannelOf(value, 8), ChannelOf(value, 0)};
}

std::string KXColTools::DecimalToHex32(int32_t value) {
  // Unsigned, since a colour with red of 128 or more is negative and would print with a minus
  // sign.
  return fmt::format("{:08X}", static_cast<uint32_t>(value));
}

std::string KXColTools::DecimalToHex24(int32_t value) { return fmt::format("{:06X}", value & 0xFFFFFF); }

std::string KXColTools::EncodeColor32(Color color) { return DecimalToHex32(ColorToInt(color)); }

// The shift drops alpha: FF8000FF becomes FFFF8000, sign bits included, and the mask in
// DecimalToHex24 leaves FF8000.
std::string KXColTools::EncodeColor24(Color color) { return DecimalToHex24(ColorToInt(color) >> 8); }

int KXColTools::HexToDecimal(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return 15;
}

Color KXColTools::ParseColor32(std::string_view text, size_t offset) {
  return ParseColor24(text, offset).WithAlpha(ChannelAt(text, offset + 6));
}

Color KXColTools::ParseColor24(std::string_view text, size_t offset) {
  return {ChannelAt(text, offset), ChannelAt(text, offset + 2), ChannelAt(text, offset + 4), 1};
}
