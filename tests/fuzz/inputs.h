// What the fuzzers feed the readers, shared with the test that replays what they found. Each function
// stops the program on a fault that the reader should have refused or survived.
#pragma once

#include <string_view>

// Reads a stored profile as the game does, parse and repairs; true when the text was accepted. What it
// accepted must save and read back as itself.
bool ReadProfileText(std::string_view text);

// Reads the bytes as a whole string table, and as the body of one with a right header, which random
// bytes rarely have; then puts what it read into the languages and looks every key up. What it read must
// write and read back as itself.
void ReadStringTable(std::string_view bytes);
