/*
 * Parses a YAML file and then walks the whole tree for repeated keys. Syntax errors and duplicates
 * both leave as a BakeError with file and line.
 */
#include "bake/core/yaml.h"

#include <set>

namespace {

void RejectDuplicateKeys(const YAML::Node& node, const Path& file) {
  if (node.IsSequence()) {
    for (const YAML::Node& item : node) RejectDuplicateKeys(item, file);
  } else if (node.IsMap()) {
    // One set for each map, so the same key may occur in different maps.
    std::set<std::string> keys;
    for (const auto& entry : node) {
      const std::string& key = entry.first.Scalar();
      if (!keys.insert(key).second) throw BakeError(file, LineOf(entry.first), "duplicate key '" + key + "'");
      RejectDuplicateKeys(entry.second, file);
    }
  }
}

}  // namespace

YAML::Node ParseYamlFile(const Path& file) {
  try {
    YAML::Node root = YAML::Load(ReadWholeFile(file));
    RejectDuplicateKeys(root, file);
    return root;
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0, BakeError from 1.
    throw BakeError(file, error.mark.line + 1, error.msg);
  }
}
