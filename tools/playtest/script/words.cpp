/*
 * Splits a line into words once, in the constructor, and then hands them out through the cursor
 * `next`. The typed takers all go through Take, so a missing argument throws alike in each, and a
 * word that fails its check is already used up. TakeLastNumber instead shortens the list from the
 * back, so call it before TakeRest if the number is not to be part of the text.
 */
#include "playtest/script/words.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace {

std::optional<double> ParseNumber(std::string_view word) {
  // from_chars reads a minus but refuses a plus.
  if (word.starts_with('+')) word.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word has to be read, so "12px" is no number. from_chars also accepts "inf" and
  // "nan", which isfinite turns away.
  return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number)
                                                                            : std::nullopt;
}

}  // namespace

Words::Words(std::string_view line) {
  bool isQuoted = false;
  bool isInWord = false;
  for (const char letter : line) {
    if (letter == '#' && !isQuoted) break;
    if (letter == '"') isQuoted = !isQuoted;
    if (!isQuoted && (letter == ' ' || letter == '\t' || letter == '\r')) {
      isInWord = false;
      continue;
    }
    // A word begins at the first letter after a blank, so a run of blanks makes no empty words.
    if (!std::exchange(isInWord, true)) words.emplace_back();
    words.back() += letter;
  }
}

std::string Words::Take() {
  if (Left() == 0) throw PlaytestError("an argument is missing");
  return words[next++];
}

std::string Words::TakeRest() {
  std::string rest = Take();
  while (Left() > 0) rest += " " + Take();
  return rest;
}

double Words::TakeNumber(double least, double most) {
  const std::string word = Take();
  const std::optional<double> number = ParseNumber(word);
  if (!number || *number < least || *number > most) {
    throw PlaytestError(fmt::format("'{}' is not a number from {} to {}", word, least, most));
  }
  return *number;
}

int Words::TakeInteger(int least, int most) {
  const double number = TakeNumber(least, most);
  // The limits are ints, so the cast below cannot overflow. "1e3" passes as 1000, while 2.5
  // throws.
  if (number != std::floor(number)) throw PlaytestError(fmt::format("{} is not a whole number", number));
  return static_cast<int>(number);
}

bool Words::TakeEither(std::string_view yes, std::string_view no) {
  const std::string word = Take();
  if (word != yes && word != no) throw PlaytestError(fmt::format("'{}' is neither {} nor {}", word, yes, no));
  return word == yes;
}

std::optional<double> Words::TakeLastNumber() {
  // The Left test keeps a word that was already taken from being read again and popped from behind
  // the cursor.
  const std::optional<double> number = Left() > 0 ? ParseNumber(words.back()) : std::nullopt;
  if (number) words.pop_back();
  return number;
}

std::string Unquoted(std::string_view word) {
  // The length test keeps a lone quote from counting as both the opening and the closing one.
  const bool isQuoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
  return std::string(isQuoted ? word.substr(1, word.size() - 2) : word);
}
