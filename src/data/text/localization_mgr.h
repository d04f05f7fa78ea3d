#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "data/text/language_name.h"
#include "engine/core/signal.h"

// The game's texts by language and key. ExcelDataMgr fills it at start-up.
class LocalizationMgr {
 public:
  // The text in the current language. An empty key gives the empty text; so does an unknown one, with
  // an error in the log.
  static const std::string& GetString(std::string_view key);
  // The same, with null in place of the empty text when there is none.
  static const std::string* FindString(std::string_view key);
  // The key's text with `value` in place of each {0}.
  static std::string Format(std::string_view key, std::string_view value);

  // A key keeps its first text.
  static void AddLanguage(std::string_view LanguageType, std::string_view key, std::string_view value);
  // Adds to every language a copy of a text with `targetvalue` in place of {0}.
  static void DynamicAddKeyToAllLauguage(std::string_view originalKey, std::string_view targetKey,
                                         std::string_view targetvalue);
  static bool IsInit();
  static void Clear();

  // Picks the language from the system's.
  static void CheckSystemLanguage(bool isFirst);
  static void ChangeLanguage(LanguageName name);
  static std::string_view GetCurrentLanguageName();
  static LanguageName GetCurrentLanguageType();

  // Localized labels refresh on this. Changing the language does not raise it.
  static Signal<>& OnLocalLize();
};

struct ClientString {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> LocalizationDict{
      {{"Help", "帮助"}, {"Like", "点赞"}}};
};
