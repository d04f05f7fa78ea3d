// The windows that the battle talks to. Start-up preloads them, so they are always there.
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

class Panel_BuffChoose;
class Panel_Game;

Panel_Game& Hud();

Panel_BuffChoose& CardWindow();
bool IsCardWindowShown();
// Also while it is closing.
bool IsCardWindowActive();

// A number or a word that floats up from a place in the world.
void ShowFloating(float value, Vec2 position, Color color);
void ShowFloating(std::string_view text, Vec2 position, Color color);
