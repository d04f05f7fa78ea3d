#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "playtest/session/playtest_error.h"

// The words of one command line, taken from the front. Double quotes keep spaces and '#' within a word, and
// stay part of it. Taking what is not there throws a PlaytestError.
class Words {
 public:
  explicit Words(std::string_view line);

  size_t Left() const { return words.size() - next; }

  std::string Take();
  // All that are left, with single spaces between them.
  std::string TakeRest();
  double TakeNumber(double least, double most);
  int TakeInteger(int least, int most);
  // True for the first of the two.
  bool TakeEither(std::string_view yes, std::string_view no);
  // From the back, if the last word is one.
  std::optional<double> TakeLastNumber();

  template <NamedEnum T>
  T TakeMember() {
    const std::string word = Take();
    if (const std::optional<T> member = ParseEnum<T>(word)) return *member;
    throw PlaytestError("'" + word + "' is none of " + std::string(MemberList(T{})));
  }

 private:
  std::vector<std::string> words;
  size_t next = 0;
};

std::string Unquoted(std::string_view word);
