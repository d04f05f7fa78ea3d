/*
 * Reads the binary table of translated texts, from raw bytes up to the lookups the game uses. A
 * hand-built header and body serve as the reference; tests flip bits, cut the data short or change
 * lengths, and check which faults give a result code, a log entry or an exception. The tests that
 * go through the manager write the file before its first use, while the byte-level ones call the
 * reader directly.
 */
#include "data/text/string_table.h"

#include "data/text/excel_data_mgr.h"
#include "data/text/localization_mgr.h"
#include "engine/core/errors.h"
#include "support/world_test.h"

using namespace std::string_literals;

namespace {

// Written out by hand, with a digest from another MD5 program.
const std::string kHeader = "\2\0\0\0TT\4\0\0\0\x20\0\0\0"s + std::string(table::Table::GetBuildID()) +
                            "\x20\0\0\0"s + "1b89c330f3ab18a9116958649bbb34ea";
// A value opens with a two-byte tag and a two-byte kind, low byte first; rows and texts add a
// four-byte length that counts what follows it. The first row holds 10 + 14 + 4 + 14 = 42 bytes,
// and with its own 8 the second row starts at 50. The s suffix is needed, since a plain literal
// would end at its first zero byte.
const std::string kBody =
    "\0\0\x0A\0\x2A\0\0\0"    // a row of 42 bytes
    "\0\0\6\0\2\0\0\0hi"      // its key
    "\2\0\6\0\6\0\0\0Hi {0}"  // English
    "\x45\x23\1\0"            // an unknown tag
    "\1\0\6\0\6\0\0\0你好"    // Chinese
    "\0\0\x0A\0\x14\0\0\0"    // a row with the same key
    "\0\0\6\0\2\0\0\0hi"
    "\2\0\6\0\2\0\0\0No"s;

// Skips the header, so the digest does not catch a damaged body before the row reader sees it.
table::Table ReadBody(std::string_view bytes) {
  table::Table strings;
  table::Reader reader(bytes);
  table::Table::Deserialize(strings, reader);
  return strings;
}

class StringTableTest : public WorldTest {
 protected:
  void Load(const std::string& bytes) {
    // The file must be in place before the manager is first asked for.
    WriteAsset("Config.bytes", bytes);
    ExcelDataMgr::Instance();
  }
};

TEST_F(StringTableTest, HandBuiltBytesBecomeTexts) {
  Load(kHeader + kBody);
  // Two rows share this key, and the first one wins over "No".
  EXPECT_EQ(LocalizationMgr::GetString("hi"), "Hi {0}");
  EXPECT_EQ(LocalizationMgr::Format("hi", "you"), "Hi you");
  LocalizationMgr::DynamicAddKeyToAllLauguage("hi", "hi.ann", "Ann");
  EXPECT_EQ(LocalizationMgr::GetString("hi.ann"), "Hi Ann");

  LocalizationMgr::ChangeLanguage(LanguageName::c_chs);
  EXPECT_EQ(LocalizationMgr::GetString("hi"), "你好");
  LocalizationMgr::ChangeLanguage(LanguageName::c_thai);
  // A known key without a text in this language gives an empty string; null means that the key
  // itself is missing.
  EXPECT_THAT(LocalizationMgr::FindString("hi"), testing::Pointee(std::string()));

  EXPECT_EQ(LocalizationMgr::FindString(""), nullptr);
  // Looking up the empty key is not logged as an error, unlike the unknown key below.
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_EQ(LocalizationMgr::FindString("bye"), nullptr);
  EXPECT_TRUE(Logged("bye 当前语言没有配置"));
}

TEST_F(StringTableTest, ABadHeaderLeavesEveryLanguageEmpty) {
  using enum table::HeaderResult;
  // The offsets fall in the tag, the version, the build ID, the digest and, last, the "i" of the
  // first key, which the digest covers.
  const std::pair<size_t, table::HeaderResult> kCases[] = {{4, WrongTag},
                                                           {6, WrongVersion},
                                                           {20, WrongBuildID},
                                                           {60, WrongDigest},
                                                           {kHeader.size() + 17, WrongDigest}};
  for (const auto& [offset, result] : kCases) {
    std::string bytes = kHeader + kBody;
    bytes[offset] ^= 1;
    EXPECT_EQ(table::Reader(bytes).ReadHeader(table::Table::GetBuildID()), result) << offset;
  }

  Load(kHeader + kBody.substr(0, 30));
  EXPECT_TRUE(Logged("combine file crack!"));
  EXPECT_FALSE(LocalizationMgr::IsInit());
}

TEST_F(StringTableTest, AFileCutShortInItsHeaderIsNamed) {
  // A cut within the header throws, whereas the cut body above is logged and leaves the texts
  // empty.
  EXPECT_THAT([&] { Load(kHeader.substr(0, 30)); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("Config.bytes")));
}

TEST(StringTableBytes, AValuePastTheEndOfItsRowOrOfTheDataIsAnError) {
  constexpr size_t kSecondRow = 50;
  for (size_t size = 0; size < kBody.size(); ++size) {
    // Fewer than four bytes at the start of a row are no whole tag, and reading ends there without
    // an error: 3 bytes give no row, 52 give one. From the fourth byte on, a row has begun and has
    // to be complete.
    const size_t intoRow = size < kSecondRow ? size : size - kSecondRow;
    if (intoRow < 4) {
      EXPECT_EQ(ReadBody(kBody.substr(0, size)).language.size(), size / kSecondRow);
    } else {
      EXPECT_THROW(ReadBody(kBody.substr(0, size)), table::ReadError) << size;
    }
  }

  // The key's length: past its row but within the data, huge, and negative.
  for (const std::string& length : {"\x28\0\0\0"s, "\xFF\xFF\xFF\x7F"s, "\xFE\xFF\xFF\xFF"s}) {
    // The key's length sits at byte 12, after the row's 8 bytes and the key's own tag and kind. A
    // length of 40 would reach from 16 to 56, past the row's end at 50 but within the body's 78
    // bytes.
    EXPECT_THROW(ReadBody(std::string(kBody).replace(12, 4, length)), table::ReadError);
  }
  // Four 0xFF bytes in place of a tag end the reading, so the second row is not reached.
  EXPECT_EQ(ReadBody(std::string(kBody).insert(kSecondRow, "\xFF\xFF\xFF\xFF")).language.size(), 1u);
}

TEST(StringTableBytes, EachLanguageIsWrittenUnderItsOwnTag) {
  table::Table strings;
  table::languageDefine& row = strings.language.emplace_back();
  for (const LanguageName language : EnumMembers<LanguageName>()) row.In(language) = EnumName(language);
  const std::string bytes = strings.Serialize();

  char column = 0;
  for (const std::string name :
       {"c_chs", "c_english", "c_portuguese", "c_russian", "c_spanish", "c_cht", "c_japanese", "c_korean",
        "c_thai", "c_vietnamese", "c_indonesia", "c_french", "c_german"}) {
    // The tag is the name's place in this list, counted from 1.
    const std::string field = ++column + "\0\6\0"s + static_cast<char>(name.size()) + "\0\0\0"s + name;
    EXPECT_NE(bytes.find(field), bytes.npos) << name;
  }
  EXPECT_EQ(table::Reader(bytes).ReadHeader(table::Table::GetBuildID()), table::HeaderResult::Ok);
}

TEST_F(StringTableTest, TheSystemPicksTheLanguage) {
  // The script outranks the region: zh-Hans-HK is simplified although zh_TW is traditional. A
  // locale of "de" falls back to English, even though the table has a German column.
  const std::pair<const char*, const char*> kCases[] = {
      {"zh", "c_chs"},           {"zh_TW", "c_cht"},  {"zh-Hans-HK", "c_chs"}, {"pt_BR", "c_portuguese"},
      {"he_IL", "c_portuguese"}, {"de", "c_english"}, {"th", "c_thai"},        {"", "c_english"}};
  for (const auto& [locale, language] : kCases) {
    platform.system.locale = locale;
    LocalizationMgr::CheckSystemLanguage(true);
    EXPECT_EQ(LocalizationMgr::GetCurrentLanguageName(), language) << locale;
  }
}

}  // namespace
