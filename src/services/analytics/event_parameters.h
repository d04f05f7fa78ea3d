#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A value of a type that the services do not take, as it reads when printed.
struct OtherEventValue {
  std::string text;

  bool operator==(const OtherEventValue&) const = default;
};

using EventValue = std::variant<int32_t, int64_t, std::string, float, double, bool, OtherEventValue>;

// The named values of one event, in the order in which they were first set.
class EventParameters {
 public:
  using Entry = std::pair<std::string, EventValue>;

  EventParameters() = default;
  EventParameters(std::initializer_list<Entry> entries) : entries(entries) {}

  void Set(std::string_view key, EventValue value) {
    for (Entry& entry : entries) {
      if (entry.first != key) continue;
      entry.second = std::move(value);
      return;
    }
    entries.emplace_back(key, std::move(value));
  }

  void Clear() { entries.clear(); }
  bool IsEmpty() const { return entries.empty(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
};
