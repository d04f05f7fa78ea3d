#pragma once

#include <cmath>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// To four decimals, so that a float reads as it was meant; a whole number has none.
inline Json Rounded(double value) {
  const double rounded = std::round(value * 1e4) / 1e4;
  const bool isWhole = std::abs(rounded) < 1e15 && rounded == std::floor(rounded);
  return isWhole ? Json(static_cast<int64_t>(rounded)) : Json(rounded);
}

// On one line, with a space after each colon and comma.
std::string ToLine(const Json& value);
