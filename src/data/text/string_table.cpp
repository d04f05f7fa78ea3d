/*
 * Reads and writes the binary string table. Reader eats its bytes from the front, so the calls
 * must follow the file's order: ReadHeader first, then Deserialize, which makes a second Reader
 * for each row. Serialize mirrors this and builds the body before the header, since the header
 * carries the body's digest. kColumns ties tags to members and kLanguageColumns ties LanguageName
 * to them, so a new language needs a place in both.
 */
#include "data/text/string_table.h"

#include <md5.h>

#include <array>

namespace table {
namespace {

constexpr std::string_view kFileTag = "TT";
constexpr int32_t kVersion = 4;
constexpr int32_t kRowTag = 0x000A0000;
constexpr int32_t kFirstColumnTag = 0x00060000;
constexpr int32_t kEndTag = -1;
constexpr size_t kIntBytes = 4;

using Row = languageDefine;
using Column = std::string Row::*;

// In the order of their tags.
constexpr std::array<Column, 14> kColumns{
    &Row::ID,           &Row::c_chs,       &Row::c_english,  &Row::c_portuguese, &Row::c_russian,
    &Row::c_spanish,    &Row::c_cht,       &Row::c_japanese, &Row::c_korean,     &Row::c_thai,
    &Row::c_vietnamese, &Row::c_indonesia, &Row::c_french,   &Row::c_german};

// In the order of LanguageName.
constexpr std::array<Column, 13> kLanguageColumns{
    &Row::c_english, &Row::c_chs,        &Row::c_cht,       &Row::c_japanese, &Row::c_korean,
    &Row::c_thai,    &Row::c_vietnamese, &Row::c_indonesia, &Row::c_spanish,  &Row::c_portuguese,
    &Row::c_french,  &Row::c_russian,    &Row::c_german};

std::string Digest(std::string_view bytes) {
  char hex[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), hex);
}

void AppendInt(std::string& bytes, uint32_t value) {
  // Lowest byte first: 4 becomes 04 00 00 00. The multiplication binds tighter than the shift.
  for (size_t i = 0; i < kIntBytes; ++i) bytes += static_cast<char>(value >> 8 * i);
}

void AppendString(std::string& bytes, std::string_view text) {
  AppendInt(bytes, static_cast<uint32_t>(text.size()));
  bytes += text;
}

}  // namespace

std::string_view Reader::Take(size_t count) {
  // Checked before anything moves, as substr would quietly return a shorter piece.
  if (count > rest.size()) throw ReadError("a value of the string table runs past the end of its data");
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(count);
  return taken;
}

int32_t Reader::ReadInt() {
  const std::string_view bytes = Take(kIntBytes);
  uint32_t value = 0;
  // The cast to uint8_t keeps a byte of 0x80 or more from spreading its sign over the higher bits.
  for (size_t i = 0; i < kIntBytes; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
  return static_cast<int32_t>(value);
}

// A negative length becomes a huge one, which Take refuses.
std::string_view Reader::ReadString() { return Take(static_cast<uint32_t>(ReadInt())); }

std::optional<int32_t> Reader::ReadTag() {
  if (rest.size() < kIntBytes) return std::nullopt;
  const int32_t tag = ReadInt();
  return tag == kEndTag ? std::nullopt : std::optional(tag);
}

HeaderResult Reader::ReadHeader(std::string_view expectedBuildID) {
  if (ReadString() != kFileTag) return HeaderResult::WrongTag;
  if (ReadInt() != kVersion) return HeaderResult::WrongVersion;
  // ReadString stands first so that the id is consumed even when any build will do; otherwise the
  // digest would be read from the wrong place.
  if (ReadString() != expectedBuildID && !expectedBuildID.empty()) return HeaderResult::WrongBuildID;
  const std::string_view digest = ReadString();
  // With the digest taken, `rest` is exactly the body.
  return digest == Digest(rest) ? HeaderResult::Ok : HeaderResult::WrongDigest;
}

std::string& languageDefine::In(LanguageName language) {
  return this->*kLanguageColumns.at(static_cast<size_t>(language));
}

void Table::Deserialize(Table& table, Reader& reader) {
  while (const std::optional<int32_t> tag = reader.ReadTag()) {
    if (*tag != kRowTag) continue;
    // The row's byte count bounds this reader, so a damaged field cannot run into the next row.
    Reader fields(reader.ReadString());
    Deserialize(table.language.emplace_back(), fields);
  }
}

void Table::Deserialize(languageDefine& row, Reader& reader) {
  while (const std::optional<int32_t> tag = reader.ReadTag()) {
    // Widened first, because subtracting from a very low tag would overflow 32 bits. Tag
    // 0x00060002 gives column 2, c_english.
    const int64_t column = int64_t{*tag} - kFirstColumnTag;
    if (column >= 0 && column < std::ssize(kColumns)) row.*kColumns[column] = reader.ReadString();
  }
}

std::string Table::Serialize() const {
  std::string body;
  for (const languageDefine& row : language) {
    std::string fields;
    // Tags follow the order of kColumns, so moving an entry there changes the format.
    int32_t tag = kFirstColumnTag;
    for (const Column column : kColumns) {
      AppendInt(fields, tag++);
      AppendString(fields, row.*column);
    }
    AppendInt(body, kRowTag);
    AppendString(body, fields);
  }

  std::string header;
  AppendString(header, kFileTag);
  AppendInt(header, kVersion);
  AppendString(header, GetBuildID());
  AppendString(header, Digest(body));
  return header + body;
}

}  // namespace table
