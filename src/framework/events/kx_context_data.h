/*
 * Pairs one named value with two separate bags, the inherited one for values and a private one for
 * actions, so a key may be in both.
 */
#pragma once

#include <functional>

#include "framework/events/named_bag.h"

// A named value that is also a bag of further values and of actions.
class KXContextData : public ValueBag {
 public:
  using Action = std::function<void()>;

  explicit KXContextData(std::string dataName = {}, std::any data = {}, ValueBag dataDic = {})
      : ValueBag(std::move(dataDic)), name(std::move(dataName)), data(std::move(data)) {}

  void AddAction(std::string_view key, Action action) {
    // An empty action is dropped and leaves one already stored under the key in place.
    if (action) m_DicActions.Add(key, std::move(action));
  }
  void RemoveAction(std::string_view key) { m_DicActions.Remove(key); }
  bool ContainsActionKey(std::string_view key) const { return m_DicActions.ContainsKey(key); }
  // Empty for an absent key, so test it before calling: an empty std::function throws.
  Action GetAction(std::string_view key) const { return m_DicActions[key]; }

  std::string name;
  std::any data;

 private:
  NamedBag<Action> m_DicActions;
};
