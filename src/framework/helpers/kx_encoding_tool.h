#pragma once

#include <string>
#include <string_view>

// Turns characters into UTF-8 bytes and back. What is malformed becomes U+FFFD.
class Utf8Encoding {
 public:
  // Writes no byte-order mark.
  std::string Encode(std::u32string_view characters) const;
  std::u32string Decode(std::string_view bytes) const;
};

class KXEncodingTool {
 public:
  static Utf8Encoding UTF8() { return {}; }
};
