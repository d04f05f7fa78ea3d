#pragma once

#include <yaml-cpp/yaml.h>

#include "bake/core/files.h"

// Parses a file, turning bad syntax and duplicate keys into a BakeError.
YAML::Node ParseYamlFile(const Path& file);

// The line for a BakeError about `node`.
inline int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }
