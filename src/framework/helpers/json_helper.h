#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/log.h"

// Reads and writes any type that has `to_json` and `from_json` over JsonHelper::Json. The header is
// heavy: include it in source files only.
class JsonHelper {
 public:
  using Json = nlohmann::ordered_json;

  // MessagePack is accepted, but writes and reads nothing.
  enum class JsonLib { TextJson, MessagePack };

  template <class T>
  static std::optional<std::string> ToJson(const T& obj, JsonLib libType = JsonLib::TextJson) {
    if (libType != JsonLib::TextJson) return std::nullopt;
    const Json json = obj;
    return json.is_null() ? std::nullopt : std::optional(json.dump());
  }

  // Nothing for an empty text. Throws when the text is not JSON for a T.
  template <class T>
  static std::optional<T> ToObject(std::string_view jsonString, JsonLib libType = JsonLib::TextJson) {
    if (jsonString.empty() || libType != JsonLib::TextJson) return std::nullopt;
    const Json json = Json::parse(jsonString);
    if (json.is_null()) return std::nullopt;
    return json.get<T>();
  }

  // True only when the file was written.
  template <class T>
  static bool ToJsonFile(const T& obj, const std::string& fullFilePath, JsonLib libType = JsonLib::TextJson) {
    if (fullFilePath.empty()) return false;
    try {
      const std::optional<std::string> text = ToJson(obj, libType);
      if (text) WriteText(fullFilePath, *text);
      return text.has_value();
    } catch (const std::exception& failure) {
      Log::Info("{}", failure.what());
      return false;
    }
  }

  // Nothing when the file cannot be read; otherwise as ToObject.
  template <class T>
  static std::optional<T> ToObjectWithPath(const std::string& jsonFilePath,
                                           JsonLib libType = JsonLib::TextJson) {
    return ToObject<T>(ReadFile(jsonFilePath).value_or(""), libType);
  }

 private:
  static void WriteText(const std::string& path, std::string_view text);
};
