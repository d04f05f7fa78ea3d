#pragma once

#include <cstdint>
#include <string>

// The folder "assets" beside the running program.
std::string AssetFolderBesideProgram();
int64_t ProcessResidentBytes();
