// The binary string table. Integers are 32-bit little-endian; a string is its length and then its UTF-8.
//
//   header  the string "TT", the version, the build id, the MD5 of the body in hex
//   body    rows: the row tag, a byte count, and that many bytes of fields
//   field   the column's tag and a string
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/language_name.h"

namespace table {

class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class HeaderResult { Ok, WrongTag, WrongVersion, WrongBuildID, WrongDigest };

// Walks over bytes that it does not own. A value that runs past their end is a ReadError.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest(bytes) {}

  // An empty id accepts any build.
  HeaderResult ReadHeader(std::string_view expectedBuildID);
  // Nothing at the end of the bytes or at the end tag.
  std::optional<int32_t> ReadTag();
  int32_t ReadInt();
  std::string_view ReadString();

 private:
  std::string_view Take(size_t count);

  std::string_view rest;
};

// One key with its text in every language.
struct languageDefine {
  bool operator==(const languageDefine&) const = default;

  std::string& In(LanguageName language);

  std::string ID;
  std::string c_chs;
  std::string c_english;
  std::string c_portuguese;
  std::string c_russian;
  std::string c_spanish;
  std::string c_cht;
  std::string c_japanese;
  std::string c_korean;
  std::string c_thai;
  std::string c_vietnamese;
  std::string c_indonesia;
  std::string c_french;
  std::string c_german;
};

struct Table {
  // Changes with the columns, so that a table baked for others is refused.
  static std::string_view GetBuildID() { return "5c1e7a90b34d4f62a8d07e19c6f2b843"; }

  static void Deserialize(Table& table, Reader& reader);
  static void Deserialize(languageDefine& row, Reader& reader);
  // The whole file, header included.
  std::string Serialize() const;

  std::vector<languageDefine> language;
};

}  // namespace table
