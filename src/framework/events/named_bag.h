#pragma once

#include <algorithm>
#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Values by name, in the order in which they were first stored. The empty name is ignored.
template <class T>
class NamedBag {
 public:
  using Entry = std::pair<std::string, T>;

  NamedBag() = default;
  NamedBag(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  // An empty T for a key that is absent.
  T operator[](std::string_view key) const { return ContainsKey(key) ? Find(*this, key)->second : T(); }
  bool ContainsKey(std::string_view key) const { return Find(*this, key) != end(); }

  // Replaces what the key held.
  void Add(std::string_view key, T value) {
    if (ContainsKey(key)) {
      Find(*this, key)->second = std::move(value);
    } else if (!key.empty()) {
      m_DicDatas.emplace_back(key, std::move(value));
    }
  }

  void Remove(std::string_view key) {
    if (ContainsKey(key)) m_DicDatas.erase(Find(*this, key));
  }

  auto begin() const { return m_DicDatas.begin(); }
  auto end() const { return m_DicDatas.end(); }

 private:
  static auto Find(auto& bag, std::string_view key) {
    return std::ranges::find(bag.m_DicDatas, key, &Entry::first);
  }

  std::vector<Entry> m_DicDatas;
};

using ValueBag = NamedBag<std::any>;
