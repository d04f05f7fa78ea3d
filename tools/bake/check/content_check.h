#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Node;

// Loads the baked content through the engine and collects its faults, so that one run reports them all.
class ContentCheck {
 public:
  struct Template {
    std::string path;
    Node* root;
  };

  // Loads every template, rig and table of the current world.
  void LoadEverything();
  // Those that loaded without a fault.
  const std::vector<Template>& Templates() const { return templates; }

  // `file` is the baked one, such as "Config/Weapons.yaml"; the report names its source.
  void Report(const std::string& file, const std::string& message);
  // Reports a fault of the template at `path` at the line that sets `key` to `text`, in its own file or
  // in one that it extends; at its file when no line does.
  void ReportSetting(const std::string& path, std::string_view key, std::string_view text,
                     const std::string& message);
  // Runs a check that may throw. A ContentError names its own place; anything else is laid at `file`.
  void Try(const std::string& file, const std::function<void()>& check);

  // Each starts with "content/<file>:".
  const std::set<std::string>& Faults() const { return faults; }

 private:
  std::vector<Template> templates;
  std::set<std::string> faults;
};

// What loading alone cannot find: names that are only looked up in play.
void CheckGameRules(ContentCheck& check);

// That the tables cover what play can reach.
void CheckTables(ContentCheck& check);

// Whether the texts have that key.
bool HasText(std::string_view key);
