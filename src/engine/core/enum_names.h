// Enumerations that know their members' names, for content files and messages:
//
//   NAMED_ENUM(Side, Left, Right, Both = 4);
//
// Use it outside classes, and give explicit values as plain decimal numbers.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Type, ...)                                                           \
  enum class Type { __VA_ARGS__ };                                                      \
  [[maybe_unused]] constexpr std::string_view MemberList(Type) { return #__VA_ARGS__; } \
  static_assert(true)

template <class T>
concept NamedEnum = requires(T value) {
  MemberList(value);
};

std::string_view NameInMemberList(std::string_view list, int value);
std::optional<int> ValueInMemberList(std::string_view list, std::string_view name);
std::vector<int> ValuesInMemberList(std::string_view list);

// Empty for a value that is no member.
template <NamedEnum T>
std::string_view EnumName(T value) {
  return NameInMemberList(MemberList(value), static_cast<int>(value));
}

template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
  const std::optional<int> value = ValueInMemberList(MemberList(T{}), name);
  return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
std::vector<T> EnumMembers() {
  std::vector<T> members;
  for (int value : ValuesInMemberList(MemberList(T{}))) members.push_back(static_cast<T>(value));
  return members;
}
