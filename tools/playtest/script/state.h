// The game as scripts see it.
#pragma once

#include <string_view>

#include "playtest/script/json.h"

class Session;

Json StateOf(const Session& session);
// Cheaper than the whole. An unknown name is a PlaytestError.
Json StateMember(const Session& session, std::string_view name);

// Each visible text. Its rectangle is [x, y, width, height] in pixels from the top left.
Json LabelsOnScreen();
