/*
 * Turns YAML text into a tree of Values and gives checked access to it. Parse hands the text to
 * yaml-cpp, and Convert copies the result recursively, giving each piece its line and a shared
 * file name. Scalars stay text until Bool, Integer or Number interprets them, so a wrong type is
 * noticed only when a reader asks for it. Complaints go through Fail, which throws.
 */
#include "engine/assets/value.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>

#include "engine/core/errors.h"

namespace {

// An alias can make a document contain itself.
constexpr int kMaxDepth = 100;

Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int depth) {
  Value value{.file = file, .line = std::max(node.Mark().line, 0) + 1};
  if (depth > kMaxDepth) value.Fail("nested too deeply");

  if (node.IsScalar()) {
    value.kind = Value::Kind::Scalar;
    value.text = node.Scalar();
  } else if (node.IsSequence()) {
    value.kind = Value::Kind::List;
    for (const YAML::Node& item : node) value.items.push_back(Convert(item, file, depth + 1));
  } else if (node.IsMap()) {
    value.kind = Value::Kind::Map;
    for (const auto& pair : node) {
      const Value key = Convert(pair.first, file, depth + 1);
      // Text() also refuses a key that is itself a list, a map or null.
      if (value.Find(key.Text())) key.Fail("duplicate key '" + key.text + "'");
      Value& entry = value.items.emplace_back(Convert(pair.second, file, depth + 1));
      entry.key = key.text;
      // The value may start further down than its key; errors should point at the key.
      entry.line = key.line;
    }
  }
  return value;
}

template <class T>
T ParseNumber(const Value& value, std::string_view expected) {
  T number{};
  const char* end = value.text.data() + value.text.size();
  const auto [stop, error] = std::from_chars(value.text.data(), end, number);
  // The whole text must be used up, so "12px" fails, and so does "1.5" as a whole number.
  // from_chars accepts "inf" and "nan", which the last test refuses. Nulls, lists and maps have
  // empty text and fail too.
  if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number)))
    value.Fail(expected);
  return number;
}

}  // namespace

Value Value::Parse(const std::string& text, std::string fileName) {
  const auto file = std::make_shared<const std::string>(std::move(fileName));
  try {
    return Convert(YAML::Load(text), file, 0);
  } catch (const YAML::Exception& error) {
    Value{.file = file, .line = error.mark.line + 1}.Fail(error.msg);
  }
}

void Value::Fail(std::string_view message) const {
  // Reads like "cards/fire.yaml:3: speed: expected a number"; the key is left out when empty.
  throw ContentError(
      fmt::format("{}:{}: {}{}{}", file ? *file : "?", line, key, key.empty() ? "" : ": ", message));
}

const std::string& Value::Text() const {
  if (kind != Kind::Scalar) Fail("expected a text");
  return text;
}

bool Value::Bool() const {
  // Only these two spellings pass; "yes" and "on" do not.
  if (text != "true" && text != "false") Fail("expected true or false");
  return text == "true";
}

long long Value::Integer() const { return ParseNumber<long long>(*this, "expected a whole number"); }
double Value::Number() const { return ParseNumber<double>(*this, "expected a number"); }

const std::vector<Value>& Value::List() const {
  if (kind != Kind::List && kind != Kind::Null) Fail("expected a list");
  return items;
}

const std::vector<Value>& Value::Entries() const {
  if (kind != Kind::Map && kind != Kind::Null) Fail("expected a map");
  return items;
}

const Value* Value::Find(std::string_view wanted) const {
  // Entries() makes this fail on a scalar or a list, while a null simply has no entries. The
  // result points into `items` and is lost when they change.
  for (const Value& entry : Entries()) {
    if (entry.key == wanted) return &entry;
  }
  return nullptr;
}

const Value& Value::Require(std::string_view wanted) const {
  const Value* entry = Find(wanted);
  // Reported at the line of the map, as there is no entry to point at.
  if (!entry) Fail(fmt::format("missing key '{}'", wanted));
  return *entry;
}
