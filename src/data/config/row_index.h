#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/enum_names.h"

// Finds the rows of a table by key. It points into the table's own lists, which never change once loaded.
template <class Key, class Row>
class RowIndex {
 public:
  void Add(Key key, const Row& row) {
    if (!rows.emplace(key, &row).second) throw std::invalid_argument("two rows have the key " + NameOf(key));
  }

  // Starts afresh with every row of a list, each under one of its fields.
  template <class List, class Member>
  void Build(const List& list, Member key) {
    Clear();
    for (const Row& row : list) Add(row.*key, row);
  }

  void Clear() { rows.clear(); }

  // Null when there is no such row.
  const Row* Find(Key key) const {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : found->second;
  }

  // Throws when there is no such row.
  const Row& operator[](Key key) const {
    const Row* row = Find(key);
    if (!row) throw std::out_of_range("no row has the key " + NameOf(key));
    return *row;
  }

  bool Contains(Key key) const { return rows.contains(key); }
  bool IsEmpty() const { return rows.empty(); }

 private:
  static std::string NameOf(Key key) {
    if constexpr (NamedEnum<Key>) {
      return std::string(EnumName(key));
    } else {
      return std::to_string(key);
    }
  }

  std::map<Key, const Row*> rows;
};
