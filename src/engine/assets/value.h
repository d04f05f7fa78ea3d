#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A piece of a YAML file that remembers where it was written, so that any complaint can say so.
struct Value {
  enum class Kind { Null, Scalar, List, Map };

  // Throws a ContentError for bad syntax or a duplicate key.
  static Value Parse(const std::string& text, std::string fileName);

  // Throws a ContentError that starts with this value's file and line.
  [[noreturn]] void Fail(std::string_view message) const;

  // Each fails unless the value is of that kind. A null passes for an empty list or map.
  const std::string& Text() const;
  bool Bool() const;
  long long Integer() const;
  double Number() const;
  const std::vector<Value>& List() const;
  const std::vector<Value>& Entries() const;

  // The entry of a map; null, or a failure, when there is none.
  const Value* Find(std::string_view wanted) const;
  const Value& Require(std::string_view wanted) const;

  Kind kind = Kind::Null;
  std::string key;  // when it is an entry of a map
  std::string text;
  std::vector<Value> items;
  std::shared_ptr<const std::string> file;
  int line = 0;
};
