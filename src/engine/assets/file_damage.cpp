/*
 * Recomputes the checksums stored inside fonts and PNG pictures and compares them with the stored
 * ones. FontDamage walks the table records and adds up words with FontChecksum; PictureDamage
 * walks the chunks and runs Crc32 over each. Both check that a range lies within the bytes before
 * reading it, since the helpers that read integers check nothing, and both stop at the first
 * fault.
 */
#include "engine/assets/file_damage.h"

#include <array>
#include <cstdint>

namespace {

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  // Going through uint8_t keeps a byte such as 0xFF from being sign-extended to 0xFFFFFFFF. The
  // caller must make sure that four bytes are there.
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The sum of big-endian words that a font keeps for each table, the last word padded with zeros.
uint32_t FontChecksum(std::string_view table) {
  uint32_t sum = 0;
  size_t at = 0;
  for (; at + 4 <= table.size(); at += 4) sum += BigEndianAt(table, at);
  // Left-over bytes fill a word from the top: AB CD EF adds 0xABCDEF00.
  for (int shift = 24; at < table.size(); ++at, shift -= 8) sum += uint32_t{uint8_t(table[at])} << shift;
  return sum;
}

uint32_t LittleEndianAt(std::string_view bytes, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// CRC-32 as PNG defines it (polynomial 0xEDB88320, reflected), eight bytes a step: the pictures are
// megabytes, and a byte a step would hold the start up for tens of milliseconds.
uint32_t Crc32(std::string_view bytes) {
  using Table = std::array<uint32_t, 256>;
  static const std::array<Table, 8> kTables = [] {
    std::array<Table, 8> tables{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      // For n = 128, seven shifts leave 1 and the eighth gives 0xEDB88320.
      for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      tables[0][n] = c;
    }
    // tables[k][n] is the effect of byte n followed by k zero bytes, which lets eight bytes be
    // looked up independently.
    for (size_t k = 1; k < tables.size(); ++k) {
      for (uint32_t n = 0; n < 256; ++n)
        tables[k][n] = tables[k - 1][n] >> 8 ^ tables[0][tables[k - 1][n] & 0xFF];
    }
    return tables;
  }();
  const auto& t = kTables;
  uint32_t crc = 0xFFFFFFFFu;
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    // The running CRC goes into the first four bytes only. The first byte has seven after it and
    // so uses t[7]; the last uses t[0].
    const uint32_t low = LittleEndianAt(bytes, at) ^ crc, high = LittleEndianAt(bytes, at + 4);
    crc = t[7][low & 0xFF] ^ t[6][low >> 8 & 0xFF] ^ t[5][low >> 16 & 0xFF] ^ t[4][low >> 24] ^
          t[3][high & 0xFF] ^ t[2][high >> 8 & 0xFF] ^ t[1][high >> 16 & 0xFF] ^ t[0][high >> 24];
  }
  // Up to seven bytes remain, taken one at a time.
  for (; at < bytes.size(); ++at) crc = t[0][(crc ^ static_cast<uint8_t>(bytes[at])) & 0xFF] ^ crc >> 8;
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
  // The count is the upper half of this word: 00 0C 00 80 gives 12 tables, so 12 + 12 * 16 = 204
  // bytes must be present.
  const size_t tables = BigEndianAt(bytes, 4) >> 16;
  if (bytes.size() < kHeaderBytes + tables * kRecordBytes) return "the font is cut short";

  for (size_t i = 0; i < tables; ++i) {
    const size_t record = kHeaderBytes + i * kRecordBytes;
    const uint32_t tag = BigEndianAt(bytes, record);
    // Held in 64 bits so that the sum below cannot wrap: 0xFFFFFFF0 + 0x20 would be 0x10 in 32
    // bits and pass.
    const uint64_t offset = BigEndianAt(bytes, record + 8), length = BigEndianAt(bytes, record + 12);
    if (offset + length > bytes.size()) return "the font is cut short";
    const std::string_view table = bytes.substr(offset, length);
    uint32_t sum = FontChecksum(table);
    // The adjustment lies on a word boundary, so it went into the sum as one whole word and can be
    // subtracted again.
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
    // `at` never exceeds the size, so these unsigned subtractions cannot wrap.
    if (bytes.size() - at < kFrameBytes) return "the picture is cut short";
    const uint64_t length = BigEndianAt(bytes, at);
    if (bytes.size() - at - kFrameBytes < length) return "the picture is cut short";
    const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
    // The CRC covers type and data but not the length. With 13 bytes of data at 8, the type is at
    // 12, the CRC at 29 and the next chunk at 33.
    if (Crc32(typeAndData) != BigEndianAt(bytes, at + 8 + length)) return "the picture is damaged";
    // Tested after the CRC, so the end chunk is checked too. Anything behind it is not looked at.
    if (typeAndData.starts_with("IEND")) return std::nullopt;
    at += kFrameBytes + length;
  }
}
