/*
 * Keeps the texts in one map per language and looks them up by the current language. GetString,
 * FindString and Format share one lookup, which does not fall back to another language.
 * AddLanguage must have filled the maps before a lookup can succeed. ChangeLanguage redirects
 * later lookups and sets the font preference along with them.
 */
#include "data/text/localization_mgr.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/world_local.h"
#include "engine/devices/devices.h"
#include "engine/devices/system_info.h"
#include "engine/text/typesetter.h"

namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

struct Localization {
  std::map<std::string, Texts, std::less<>> m_AllLanguage;
  Signal<> OnLocalLize;
  LanguageName currentLanguage = LanguageName::c_english;
  // GetString returns a reference, so the empty text needs a home that outlives the call.
  const std::string noText;
};

Localization& State() { return WorldLocal<Localization>(); }

const std::string* Find(std::string_view language, std::string_view key) {
  const auto texts = State().m_AllLanguage.find(language);
  if (texts == State().m_AllLanguage.end()) return nullptr;
  const auto text = texts->second.find(key);
  // The pointer goes into a map node, which later insertions do not move; Clear ends its life.
  return text == texts->second.end() ? nullptr : &text->second;
}

// Nothing when the text is no format for one value.
std::optional<std::string> Filled(const std::string& format, std::string_view value) {
  try {
    // A text without a placeholder passes unchanged, while "{1}" or a lone brace throws fmt's
    // format_error, which is a runtime_error.
    return fmt::format(fmt::runtime(format), value);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// For a locale such as "pt_BR"; nothing where the current language stays.
std::optional<LanguageName> LanguageOf(std::string_view locale) {
  using enum LanguageName;
  constexpr std::pair<std::string_view, LanguageName> kByCode[] = {
      {"ja", c_japanese}, {"ko", c_korean},     {"th", c_thai},   {"vi", c_vietnamese}, {"id", c_indonesia},
      {"es", c_spanish},  {"pt", c_portuguese}, {"fr", c_french}, {"ru", c_russian}};

  // Cuts "pt_BR" down to "pt"; without a separator, find_first_of gives npos and substr keeps the
  // whole locale.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "he") return std::nullopt;
  if (code == "zh") {
    const auto says = [&](std::string_view part) { return locale.find(part) != locale.npos; };
    // The script outranks the region: "zh_Hans_HK" is Simplified, "zh_TW" Traditional, and a bare
    // "zh" Simplified.
    return !says("Hans") && (says("Hant") || says("TW") || says("HK") || says("MO")) ? c_cht : c_chs;
  }
  for (const auto& [known, language] : kByCode) {
    if (code == known) return language;
  }
  return c_english;
}

// Chinese, Japanese and Korean share code points for characters that they draw differently, so the
// preferred font has to follow the language. The other languages get the Simplified shapes.
Typeface HanTypefaceOf(LanguageName language) {
  switch (language) {
    case LanguageName::c_cht:
      return Typeface::TraditionalChinese;
    case LanguageName::c_japanese:
      return Typeface::Japanese;
    case LanguageName::c_korean:
      return Typeface::Korean;
    default:
      return Typeface::SimplifiedChinese;
  }
}

}  // namespace

const std::string* LocalizationMgr::FindString(std::string_view key) {
  if (key.empty()) return nullptr;
  const std::string* text = Find(GetCurrentLanguageName(), key);
  if (!text) Log::Error("{} 当前语言没有配置", key);
  return text;
}

const std::string& LocalizationMgr::GetString(std::string_view key) {
  const std::string* text = FindString(key);
  return text ? *text : State().noText;
}

std::string LocalizationMgr::Format(std::string_view key, std::string_view value) {
  const std::string& format = GetString(key);
  const std::optional<std::string> text = Filled(format, value);
  if (!text) Log::Error("the text of '{}' is no format for one value", key);
  // A text that cannot be filled is returned raw rather than lost.
  return text.value_or(format);
}

void LocalizationMgr::AddLanguage(std::string_view LanguageType, std::string_view key,
                                  std::string_view value) {
  const auto [texts, isNew] = State().m_AllLanguage.try_emplace(std::string(LanguageType));
  if (isNew) Log::Info("获取配置表语言类型{}", LanguageType);
  // emplace leaves an existing key alone and returns false, which is how the first text is kept.
  if (!texts->second.emplace(key, value).second) {
    Log::Info("{}重复添加了语言key值-->key:{},value:{}", LanguageType, key, value);
  }
}

void LocalizationMgr::DynamicAddKeyToAllLauguage(std::string_view originalKey, std::string_view targetKey,
                                                 std::string_view targetvalue) {
  for (const LanguageName member : EnumMembers<LanguageName>()) {
    const std::string_view language = EnumName(member);
    const std::string* original = Find(language, originalKey);
    // Checked before anything is filled, so a repeated call logs and keeps the earlier text.
    // Otherwise "Level {0}" with "5" is stored as "Level 5"; a language that lacks the original
    // logs an error and the loop goes on.
    if (Find(language, targetKey)) {
      Log::Info("动态添加多语言:重复添加了语言key值-->key:{}", targetKey);
    } else if (const auto text = original ? Filled(*original, targetvalue) : std::nullopt) {
      AddLanguage(language, targetKey, *text);
    } else {
      Log::Error("动态添加多语言出错originalKey: {},targetKey:{},targetvalue:{}", originalKey, targetKey,
                 targetvalue);
    }
  }
}

bool LocalizationMgr::IsInit() { return !State().m_AllLanguage.empty(); }

// The current language and the signal stay as they are.
void LocalizationMgr::Clear() { State().m_AllLanguage.clear(); }

void LocalizationMgr::CheckSystemLanguage(bool /*isFirst*/) {
  const std::string locale = TheDevices().system->Locale();
  Log::Info("检测到当前的系统语言是{}", locale);
  if (const std::optional<LanguageName> language = LanguageOf(locale)) ChangeLanguage(*language);
}

void LocalizationMgr::ChangeLanguage(LanguageName name) {
  State().currentLanguage = name;
  TheTypesetter().Fonts().PreferForHan(HanTypefaceOf(name));
}

std::string_view LocalizationMgr::GetCurrentLanguageName() { return EnumName(State().currentLanguage); }

LanguageName LocalizationMgr::GetCurrentLanguageType() { return State().currentLanguage; }

Signal<>& LocalizationMgr::OnLocalLize() { return State().OnLocalLize; }
