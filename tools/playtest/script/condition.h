#pragma once

#include <string>
#include <vector>

#include "playtest/script/json.h"

class Words;

// A test of the state, such as `weapons[0].level >= 2` or `windows has Panel_Fail`. It never holds for a
// path that leads nowhere, as `boss.life` does while there is no boss.
class Condition {
 public:
  // Takes all the words that are left.
  explicit Condition(Words& words);

  // The one member of the state that it looks into, which is what the next two are given.
  const std::string& Subject() const { return steps.front(); }
  bool HoldsFor(const Json& subject) const;
  std::string Complaint(const Json& subject) const;

 private:
  std::optional<Json> Follow(const Json& subject) const;
  bool Equals(const Json& actual) const;
  bool IsIn(const Json& actual) const;

  std::string path;
  std::vector<std::string> steps;
  std::string relation;
  std::string text;  // the value as written, without its quotes
  Json value;        // as JSON if it is that, and otherwise as the text
};
