#include "engine/assets/file_damage.h"

#include <array>
#include <cstdint>

namespace {

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The sum of big-endian words that a font keeps for each table, the last word padded with zeros.
uint32_t FontChecksum(std::string_view table) {
  uint32_t sum = 0;
  size_t at = 0;
  for (; at + 4 <= table.size(); at += 4) sum += BigEndianAt(table, at);
  for (int shift = 24; at < table.size(); ++at, shift -= 8) sum += uint32_t{uint8_t(table[at])} << shift;
  return sum;
}

// CRC-32 as PNG defines it (polynomial 0xEDB88320, reflected).
uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> kTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < table.size(); ++n) {
      uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) crc = kTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace

std::optional<std::string> FontDamage(std::string_view bytes) {
  constexpr size_t kHeaderBytes = 12, kRecordBytes = 16;
  constexpr uint32_t kTrueType = 0x00010000, kOpenType = 0x4F54544F;  // 'OTTO'
  constexpr uint32_t kHead = 0x68656164;                              // 'head'
  constexpr size_t kHeadAdjustment = 8;  // where 'head' keeps the whole file's checksum, left out of its own

  if (bytes.size() < kHeaderBytes) return "the font is cut short";
  const uint32_t version = BigEndianAt(bytes, 0);
  if (version != kTrueType && version != kOpenType) return "this is no font";
  const size_t tables = BigEndianAt(bytes, 4) >> 16;
  if (bytes.size() < kHeaderBytes + tables * kRecordBytes) return "the font is cut short";

  for (size_t i = 0; i < tables; ++i) {
    const size_t record = kHeaderBytes + i * kRecordBytes;
    const uint32_t tag = BigEndianAt(bytes, record);
    const uint64_t offset = BigEndianAt(bytes, record + 8), length = BigEndianAt(bytes, record + 12);
    if (offset + length > bytes.size()) return "the font is cut short";
    const std::string_view table = bytes.substr(offset, length);
    uint32_t sum = FontChecksum(table);
    if (tag == kHead && table.size() >= kHeadAdjustment + 4) sum -= BigEndianAt(table, kHeadAdjustment);
    if (sum != BigEndianAt(bytes, record + 4)) {
      const char name[] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), '\0'};
      return std::string("the font's table '") + name + "' is damaged";
    }
  }
  return std::nullopt;
}

std::optional<std::string> PictureDamage(std::string_view bytes) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr size_t kFrameBytes = 12;  // length, type and CRC around each chunk's data
  if (!bytes.starts_with(kSignature)) return "this is no PNG picture";
  for (size_t at = kSignature.size();;) {
    if (bytes.size() - at < kFrameBytes) return "the picture is cut short";
    const uint64_t length = BigEndianAt(bytes, at);
    if (bytes.size() - at - kFrameBytes < length) return "the picture is cut short";
    const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
    if (Crc32(typeAndData) != BigEndianAt(bytes, at + 8 + length)) return "the picture is damaged";
    if (typeAndData.starts_with("IEND")) return std::nullopt;
    at += kFrameBytes + length;
  }
}
