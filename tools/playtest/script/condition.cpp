/*
 * Parses a path, an operator and a value from a command, then tests them against one member of the
 * state. Follow walks the path from that member and copies what it finds; HoldsFor compares the
 * copy, and Complaint walks again to report what is there.
 */
#include "playtest/script/condition.h"

#include <fmt/core.h>

#include <charconv>

#include "playtest/script/words.h"

namespace {

constexpr std::string_view kRelations[] = {"==", "!=", "<", "<=", ">", ">=", "has", "lacks"};

std::vector<std::string> StepsOf(std::string_view path) {
  // Starts with one empty step to fill: weapons[0].level becomes weapons, 0, level.
  std::vector<std::string> steps(1);
  for (const char letter : path) {
    if (letter == '.' || letter == '[') {
      steps.emplace_back();
    } else if (letter != ']') {
      steps.back() += letter;
    }
  }
  return steps;
}

const Json* MemberOf(const Json& whole, const std::string& step) {
  if (whole.is_object()) return whole.contains(step) ? &whole.at(step) : nullptr;
  size_t index = 0;
  const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
  // The whole step must be digits, so 1x is no index.
  const bool isIndex = error == std::errc() && end == step.data() + step.size();
  return whole.is_array() && isIndex && index < whole.size() ? &whole.at(index) : nullptr;
}

}  // namespace

// Members are initialized in the order of their declaration, so path must stay declared before
// relation, or the words would be taken the wrong way round.
Condition::Condition(Words& words) : path(words.Take()), steps(StepsOf(path)), relation(words.Take()) {
  if (!std::ranges::count(kRelations, relation)) throw PlaytestError("unknown operator '" + relation + "'");
  const std::string written = words.TakeRest();
  text = Unquoted(written);
  // A bare word such as Panel_Fail is not JSON and is kept as text; 2 becomes a number.
  value = Json::accept(written) ? Json::parse(written) : Json(text);
}

std::optional<Json> Condition::Follow(const Json& subject) const {
  const Json* reached = &subject;
  // Starts at 1, as the subject already is what the first step names.
  for (size_t i = 1; reached && i < steps.size(); ++i) {
    if (reached->is_array() && steps[i] == "length" && i + 1 == steps.size()) return Json(reached->size());
    reached = MemberOf(*reached, steps[i]);
  }
  return reached ? std::optional<Json>(std::in_place, *reached) : std::nullopt;
}

bool Condition::HoldsFor(const Json& subject) const {
  const std::optional<Json> actual = Follow(subject);
  // Comes before the operators, so even != and lacks fail on a missing path.
  if (!actual) return false;
  if (relation == "==") return Equals(*actual);
  if (relation == "!=") return !Equals(*actual);
  if (relation == "has") return IsIn(*actual);
  if (relation == "lacks") return !IsIn(*actual);

  if (!actual->is_number() || !value.is_number()) return false;
  // Equal numbers satisfy just <= and >=. Past this line they differ, so 3 >= 2 holds because
  // "less" and "starts with <" are both false.
  if (*actual == value) return relation.ends_with('=');
  return (*actual < value) == relation.starts_with('<');
}

// The text is tried too, so == 5 matches both the number 5 and the string "5".
bool Condition::Equals(const Json& actual) const { return actual == value || actual == Json(text); }

// A text has its parts, a record its keys, and a list its elements and the values of the records in it.
bool Condition::IsIn(const Json& actual) const {
  if (actual.is_string()) return actual.get<std::string>().find(text) != std::string::npos;
  if (actual.is_object()) return actual.contains(text);
  const auto equals = [this](const Json& element) { return Equals(element); };
  // As the values of records count, weapons has 5 holds for any weapon at level 5.
  return actual.is_array() && std::any_of(actual.begin(), actual.end(), [&](const Json& element) {
           return equals(element) ||
                  (element.is_object() && std::any_of(element.begin(), element.end(), equals));
         });
}

std::string Condition::Complaint(const Json& subject) const {
  const std::optional<Json> actual = Follow(subject);
  return fmt::format("expected {} {} {}, but {}", path, relation, text,
                     actual ? "it is " + ToLine(*actual) : "there is no such thing");
}
