// What a player would take for unfinished text: a label leaving its box, a character that no font has, a key
// shown in place of its text, or a value left out of its place.
#pragma once

#include <string>
#include <vector>

// One line for each fault of a label in play, those scrolled out of view or parked beside the screen
// included.
std::vector<std::string> LabelFaults();
