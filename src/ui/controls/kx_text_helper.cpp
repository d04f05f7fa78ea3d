/*
 * Wraps text in rich-text tags and converts colours to and from hexadecimal text. Everything
 * passes through one packed number with red in the top byte and alpha in the lowest. Encoding goes
 * from shares to bytes to digits, and parsing takes the same way back.
 */
#include "ui/controls/kx_text_helper.h"

#include <fmt/core.h>

#include "engine/core/math.h"

namespace {

using HexTools = KX_TextHelper::HexTools;

// Clamped first, so a share outside 0 to 1 cannot spill into a neighbouring channel. A share of
// 0.5 gives 127.5, which rounds to 128.
uint32_t ToByte(float share) { return static_cast<uint32_t>(std::lrint(Clamp01(share) * 255)); }

// The mask lets IntToColor pass shifted numbers without cutting off the higher channels itself.
float FromByte(uint32_t number) { return static_cast<float>(number & 0xFF) / 255; }

uint32_t ParseDigits(std::string_view text, size_t offset, size_t count) {
  uint32_t number = 0;
  // Each digit moves the earlier ones up by four bits: "1F" gives 1, then 16 + 15 = 31. Eight
  // digits fill the number exactly. The at call is what throws when the text is too short.
  for (size_t i = 0; i < count; ++i) number = number << 4 | HexTools::HexToDecimal(text.at(offset + i));
  return number;
}

}  // namespace

int HexTools::HexToDecimal(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  // A wrong character is not reported: "G0" parses like "F0", which is 240.
  return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : 15;
}

char HexTools::DecimalToHexChar(int number) { return "0123456789ABCDEF"[std::clamp(number, 0, 15)]; }

std::string HexTools::DecimalToHex8(uint32_t number) { return fmt::format("{:02X}", number & 0xFF); }

std::string HexTools::DecimalToHex24(uint32_t number) { return fmt::format("{:06X}", number & 0xFFFFFF); }

std::string HexTools::DecimalToHex32(uint32_t number) { return fmt::format("{:08X}", number); }

uint32_t HexTools::ColorToInt(Color color) {
  // Opaque red becomes 0xFF0000FF.
  return ToByte(color.r) << 24 | ToByte(color.g) << 16 | ToByte(color.b) << 8 | ToByte(color.a);
}

Color HexTools::IntToColor(uint32_t number) {
  return {FromByte(number >> 24), FromByte(number >> 16), FromByte(number >> 8), FromByte(number)};
}

std::string KX_TextHelper::AddStyleSymbol(std::string_view text, TextStyle style) {
  if (style == TextStyle::b) return fmt::format("<b>{0}</b>", text);
  if (style == TextStyle::i) return fmt::format("<i>{0}</i>", text);
  // Styles without a tag leave the text as it is.
  return std::string(text);
}

std::string KX_TextHelper::AddColorSymbol(std::string_view text, Color color) {
  return fmt::format("<color=#{0}>{1}</color>", EncodeColor32(color), text);
}

std::string KX_TextHelper::AddSymbols(std::string_view text, const std::vector<Symbol>& symbols) {
  std::string result(text);
  // Each symbol wraps the result so far. For "x" with bold and then opaque red this gives
  // <color=#FF0000FF><b>x</b></color>. An empty symbol matches neither test and adds nothing.
  for (const Symbol& symbol : symbols) {
    if (const auto* style = std::get_if<TextStyle>(&symbol)) result = AddStyleSymbol(result, *style);
    if (const auto* color = std::get_if<Color>(&symbol)) result = AddColorSymbol(result, *color);
  }
  return result;
}

std::string KX_TextHelper::EncodeColor32(Color color) {
  return HexTools::DecimalToHex32(HexTools::ColorToInt(color));
}

std::string KX_TextHelper::EncodeColor24(Color color) {
  // The shift drops alpha, so 0xFF0000FF becomes 0xFF0000 and the text is "FF0000".
  return HexTools::DecimalToHex24(HexTools::ColorToInt(color) >> 8);
}

std::string KX_TextHelper::EncodeColor(std::string_view text, Color color) {
  // This markup uses square brackets and carries no alpha, unlike the tag from AddColorSymbol.
  return fmt::format("[c][{0}]{1}[-][/c]", EncodeColor24(color), text);
}

std::string KX_TextHelper::EncodeAlpha(float alpha) { return HexTools::DecimalToHex8(ToByte(alpha)); }

Color KX_TextHelper::ParseColor32(std::string_view text, size_t offset) {
  return HexTools::IntToColor(ParseDigits(text, offset, 8));
}

Color KX_TextHelper::ParseColor24(std::string_view text, size_t offset) {
  // Six digits carry no alpha, so they move up a byte and the colour is made opaque: "00FF00"
  // becomes 0x00FF00FF.
  return HexTools::IntToColor(ParseDigits(text, offset, 6) << 8 | 0xFF);
}

float KX_TextHelper::ParseAlpha(std::string_view text, size_t index) {
  // The index is that of the character before the digits. In "[80]" an index of 0 reads "80",
  // which is 128 / 255, or about 0.5.
  return FromByte(ParseDigits(text, index + 1, 2));
}
