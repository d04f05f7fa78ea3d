#pragma once

#include <string>
#include <vector>

#include "engine/assets/value.h"

class Node;

// Turns a template's YAML into nodes outside the scene. It takes two steps, so that templates which
// refer to each other find one another already there.
class TemplateBuilder {
 public:
  TemplateBuilder(const Value& document, const std::string& path);

  Node& CreateNodes(std::string name);
  void BindFields(Node& root) { Bind(root, expanded); }

 private:
  Value Expand(Value node);
  static void Create(Node& node, const Value& source);
  static void Bind(Node& node, const Value& source);

  std::vector<std::string> extending;  // the chain of files being expanded
  Value expanded;
};
