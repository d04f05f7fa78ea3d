/*
 * Recovers the names and values of enum members from the text of their declaration. Each look-up
 * walks that text from the left with its own MemberReader, which cuts off one member per step.
 * Nothing is cached, so the cost grows with the length of the list.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <charconv>

namespace {

// Walks the text "Left, Right, Both = 4".
class MemberReader {
 public:
  explicit MemberReader(std::string_view list) : rest(list) {}

  bool Next() {
    SkipAny(", ");
    if (rest.empty()) return false;
    const std::string_view member = rest.substr(0, rest.find(','));
    name = member.substr(0, member.find_first_of(" ="));
    rest.remove_prefix(name.size());
    SkipAny("= ");
    ++value;
    // Without a number from_chars leaves value as it was, so the increment above stands: "Left,
    // Right, Both = 4" gives 0, 1 and 4.
    rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
    return true;
  }

  std::string_view name;
  int value = -1;

 private:
  void SkipAny(std::string_view characters) {
    rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
  }

  std::string_view rest;
};

}  // namespace

std::string_view NameInMemberList(std::string_view list, int value) {
  for (MemberReader member(list); member.Next();) {
    // When two members share a value, the first one listed gives the name.
    if (member.value == value) return member.name;
  }
  return {};
}

std::optional<int> ValueInMemberList(std::string_view list, std::string_view name) {
  for (MemberReader member(list); member.Next();) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

std::vector<int> ValuesInMemberList(std::string_view list) {
  std::vector<int> values;
  for (MemberReader member(list); member.Next();) values.push_back(member.value);
  return values;
}
