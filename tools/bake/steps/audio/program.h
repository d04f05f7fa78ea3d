#pragma once

#include "bake/core/plan.h"

using Words = std::vector<std::string>;

Words SplitIntoWords(const std::string& text);

// Runs another program, without a shell, and returns what it printed. If it fails, that text becomes a
// BakeError about the content at `file` and `line`.
std::string RunProgram(Words command, JobOutput& output, const Path& file, int line = 0);
