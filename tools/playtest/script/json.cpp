/*
 * Writes nested JSON on one line by recursion, leaving scalars to the library's dump, which
 * replaces invalid UTF-8 instead of throwing.
 */
#include "playtest/script/json.h"

std::string ToLine(const Json& value) {
  if (!value.is_structured()) return value.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::string members;
  for (const auto& member : value.items()) {
    if (!members.empty()) members += ", ";
    if (value.is_object()) members += ToLine(member.key()) + ": ";
    members += ToLine(member.value());
  }
  return value.is_object() ? "{" + members + "}" : "[" + members + "]";
}
