/*
 * Encodes by shifting bits on the spot and decodes by consuming the byte view through
 * TakeCharacter until nothing is left; neither direction keeps state.
 */
#include "framework/helpers/kx_encoding_tool.h"

#include "engine/text/utf8.h"

std::string Utf8Encoding::Encode(std::u32string_view characters) const {
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};  // by the number of bytes that follow
  std::string bytes;
  for (char32_t character : characters) {
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (isSurrogate || character > 0x10FFFF) character = 0xFFFD;
    // Each threshold reached adds one continuation byte: U+20AC passes 0x80 and 0x800, so two
    // follow and the result is E2 82 AC.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    bytes += static_cast<char>(kLeadMarks[following] | character >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
  }
  return bytes;
}

std::u32string Utf8Encoding::Decode(std::string_view bytes) const {
  std::u32string characters;
  while (!bytes.empty()) characters += TakeCharacter(bytes);
  return characters;
}
