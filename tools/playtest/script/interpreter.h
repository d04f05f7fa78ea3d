#pragma once

#include <optional>
#include <string_view>

#include "playtest/script/json.h"

class Session;

// Runs one line of docs/playtest.md. The answer has "ok" and, when that is false, "error"; a line without a
// command has none.
std::optional<Json> RunCommand(Session& session, std::string_view line);
