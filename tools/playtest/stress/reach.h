// What a player's finger can reach on the screen, and where the game stands. Points are pixels from the
// bottom left.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

class Node;

bool IsShown(std::string_view windowClass);
// Their class names, with a space between.
std::string ShownWindows();
bool IsInRun();
bool IsLoading();
bool IsAnAdUp();

// The middle of the node's part on the screen, if it is visible there and a tap would reach it rather
// than something over it.
std::optional<Vec2> TappablePoint(const Node& node);
// The same for a target named as the playtest tool names them: "Panel_Pause.backBtn".
std::optional<Vec2> TappablePoint(std::string_view target);
std::vector<Vec2> TappableButtons();

// No run, and the menu's tab bar answers a tap.
bool IsAtMenu();
// The tap that a player would make next on the way to the menu, with its target; none while the game
// is busy, say loading.
std::optional<std::pair<std::string_view, Vec2>> NextStepHome();
