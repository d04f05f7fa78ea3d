#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// Optional data for a show, a hide or a reset. Empty keys are ignored everywhere.
class KX_WindowParam {
 public:
  using Values = std::map<std::string, std::any, std::less<>>;

  KX_WindowParam() = default;
  explicit KX_WindowParam(std::string name, std::any data = {}, const Values& values = {});

  // Empty when there is no such key.
  std::any operator[](std::string_view key) const;
  // Adds or replaces.
  void Add(const std::string& key, std::any value);
  void Remove(const std::string& key) { m_DicDatas.erase(key); }
  bool ContainsKey(std::string_view key) const { return m_DicDatas.contains(key); }
  Values::const_iterator begin() const { return m_DicDatas.begin(); }
  Values::const_iterator end() const { return m_DicDatas.end(); }

  void AddAction(const std::string& key, std::function<void()> action);
  void RemoveAction(const std::string& key) { m_DicActions.erase(key); }
  bool ContainsActionKey(std::string_view key) const { return m_DicActions.contains(key); }
  std::function<void()> GetAction(std::string_view key) const;

  std::string name;
  std::any data;

 private:
  Values m_DicDatas;
  std::map<std::string, std::function<void()>, std::less<>> m_DicActions;
};
