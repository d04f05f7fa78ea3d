#pragma once

#include <array>
#include <string>
#include <string_view>

// Makes random display names.
class NameController {
 public:
  // A surname and two characters.
  static std::string GetChinessName();
  // Three to six letters of either case.
  static std::string GetName();
  // Syllables that sound English, with a capital first.
  static std::string GetEnglishName() { return GetEnglishName2(); }
  static std::string GetEnglishName2();

  // A capital for 0, a small letter for 1, and otherwise nothing.
  static std::string rangeName(int i);
  static std::string createBigAbc();
  static std::string createSmallAbc();

  static const std::array<std::string_view, 53> LastName;
};
