/*
 * Converts the profile to JSON text and back by walking its types at compile time. EachMember
 * pairs the members of a record with their names, and both Write and Read recurse through it, so a
 * field listed there is stored and loaded alike. Write picks a form by type: numbers for enums,
 * arrays for vectors, objects for maps and records. Read fills an object that already holds its
 * defaults, and throws ProfileError at the first value of the wrong type.
 */
#include "data/profile/profile_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "framework/helpers/json_helper.h"

namespace {

// The ordered kind copies its members as it grows, so deep nesting in a garbled file would overflow the
// stack.
using ReadJson = nlohmann::json;
using WrittenJson = JsonHelper::Json;

// Dropping const lets one EachMember serve both Write, which passes a const record, and Read,
// which passes one to fill.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The stored members of each record, in order, for the reader and the writer alike.

void EachMember(Is<BaseDailyAdData> auto& record, auto&& visit) {
  visit("beginFreeFirstTime", record.beginFreeFirstTime);
  visit("beginFreeAdTime", record.beginFreeAdTime);
  visit("GetFreeByAdCount", record.GetFreeByAdCount);
}

void EachMember(Is<BuffSaveData> auto& record, auto&& visit) {
  visit("level", record.level);
  visit("type", record.type);
}

void EachMember(Is<WeaponSaveData> auto& record, auto&& visit) {
  visit("level", record.level);
  visit("type", record.type);
}

void EachMember(Is<SkillGainDataRecord> auto& record, auto&& visit) { visit("level", record.level); }

// The names are the keys in stored profiles: after a rename the old value is skipped as unknown
// and the member keeps its default.
void EachMember(Is<GameData> auto& record, auto&& visit) {
  visit("isUpgradeVersion", record.isUpgradeVersion);
  visit("firstVersion", record.firstVersion);
  visit("gold", record.gold);
  visit("power", record.power);
  visit("Level", record.Level);
  visit("CurrentLevelExperience", record.CurrentLevelExperience);
  visit("RankLevel", record.RankLevel);
  visit("CurrentRankExperience", record.CurrentRankExperience);
  visit("oneTimeEvent", record.oneTimeEvent);
  visit("playTime", record.playTime);
  visit("lastLoginTime", record.lastLoginTime);
  visit("offlineExperienceMinute", record.offlineExperienceMinute);
  visit("isCommentVersion", record.isCommentVersion);
  visit("CommentStartCount", record.CommentStartCount);
  visit("WaveNum", record.WaveNum);
  visit("WaveSecond", record.WaveSecond);
  visit("WaveType", record.WaveType);
  visit("PassLevelCount", record.PassLevelCount);
  visit("buffData", record.buffData);
  visit("weaponData", record.weaponData);
  visit("UnLockBigLevelRecord", record.UnLockBigLevelRecord);
  visit("UnLockBigLevelAnimRecord", record.UnLockBigLevelAnimRecord);
  visit("beginPowerRecoverTime", record.beginPowerRecoverTime);
  visit("CoinDailyAdData", record.CoinDailyAdData);
  visit("PowerDailyAdData", record.PowerDailyAdData);
  visit("skillGainDataDict", record.skillGainDataDict);
  visit("isMusicOn", record.isMusicOn);
  visit("isSoundOn", record.isSoundOn);
  visit("WatchAd2ReliveCount", record.WatchAd2ReliveCount);
}

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
constexpr bool kIsMap = false;
template <class T>
constexpr bool kIsMap<std::map<std::string, T>> = true;

template <class T>
WrittenJson Write(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_arithmetic_v<T> || Is<T, std::string>) {
    return value;
  } else if constexpr (Is<T, std::optional<std::string>>) {
    // Nothing is written as null, so the key stays in the object and Read turns it back into
    // nothing.
    return value ? WrittenJson(*value) : WrittenJson();
  } else if constexpr (kIsList<T>) {
    WrittenJson list = WrittenJson::array();
    for (const auto& element : value) list.push_back(Write(element));
    return list;
  } else {
    WrittenJson object = WrittenJson::object();
    const auto add = [&](const std::string& name, const auto& member) { object[name] = Write(member); };
    // A map takes its keys from the data, a record from EachMember.
    if constexpr (kIsMap<T>) {
      for (const auto& [key, element] : value) add(key, element);
    } else {
      EachMember(value, add);
    }
    return object;
  }
}

void Require(bool fits, std::string_view name) {
  if (!fits) throw ProfileError(fmt::format("'{}' holds a value of the wrong type", name));
}

// A whole number, which may be written as a text.
int ReadInt(const ReadJson& json, std::string_view name) {
  // Going through a double accepts 12, 12.0 and the text "12" alike, and holds every int exactly.
  // A text must be used up to its end, so "12x" fails.
  double number = 0;
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    Require(error == std::errc() && end == text.data() + text.size(), name);
  } else {
    Require(json.is_number(), name);
    number = json.get<double>();
  }
  // This refuses 12.5, and also the text "inf", which from_chars accepts.
  Require(std::isfinite(number) && number == std::trunc(number), name);
  // 3000000000 becomes 2147483647 with a warning; casting it to int directly would be undefined.
  const double clamped =
      std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (clamped != number) Log::Warning("profile: {} {} becomes {}", name, number, clamped);
  return static_cast<int>(clamped);
}

bool IsDroppedNull(const ReadJson& json, std::string_view name) {
  if (json.is_null()) Log::Warning("profile: dropped a null in {}", name);
  return json.is_null();
}

template <class T>
void Read(T& value, const ReadJson& json, std::string_view name) {
  if constexpr (std::is_enum_v<T> || Is<T, int>) {
    // An enum takes the number as it is, even when no member has it.
    value = static_cast<T>(ReadInt(json, name));
  } else if constexpr (Is<T, bool>) {
    Require(json.is_boolean(), name);
    value = json.get<bool>();
  } else if constexpr (Is<T, std::string>) {
    Require(json.is_string(), name);
    value = json.get<std::string>();
  } else if constexpr (Is<T, std::optional<std::string>>) {
    if (json.is_number()) {
      // A number becomes its own text, so 1700000000 is read as "1700000000".
      value = json.dump();
    } else if (!json.is_null()) {
      Read(value.emplace(), json, name);
    }
  } else if (IsDroppedNull(json, name)) {
    // This test serves lists, maps and records, which keep what they hold on a null. An optional
    // text has already taken null as nothing above, while for a number, bool or plain text it is
    // an error.
    return;
  } else if constexpr (kIsList<T>) {
    Require(json.is_array(), name);
    for (const ReadJson& element : json) {
      // The test comes before emplace_back, which would otherwise leave a default element behind:
      // [1, null, 2] gives two elements.
      if (!IsDroppedNull(element, name)) Read(value.emplace_back(), element, name);
    }
  } else if constexpr (kIsMap<T>) {
    Require(json.is_object(), name);
    for (const auto& [key, element] : json.items()) {
      if (!IsDroppedNull(element, name)) Read(value[key], element, name);
    }
  } else {
    Require(json.is_object(), name);
    EachMember(value, [&](const char* key, auto& member) {
      // A missing key leaves the member at its default. Errors further down name this key instead
      // of the record.
      if (const auto stored = json.find(key); stored != json.end()) Read(member, *stored, key);
    });
  }
}

}  // namespace

std::string ProfileToJson(const GameData& data) { return JsonHelper::ToJson(Write(data)).value(); }

GameData ProfileFromJson(std::string_view text) {
  // With exceptions off, bad syntax gives a discarded value, which is no object either, so the
  // next line refuses both.
  const ReadJson json = ReadJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw ProfileError("the text is not a JSON object");
  GameData data;
  Read(data, json, "GameData");
  return data;
}
