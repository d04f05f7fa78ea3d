#pragma once

#include <set>
#include <string>

// Refuses at start an install that is damaged, naming the file, where play would otherwise go wrong later
// or quietly: a font or an atlas picture shows its fault only when it is drawn, a string table that fails
// its own check leaves every label empty, and a table cut short loses rows that other tables name. Each
// fault is a ContentError that starts with the file.
class InstallCheck {
 public:
  // The fonts, the atlases with their pictures and the string table.
  void CheckFiles();
  // Once the tables have loaded.
  void CheckTables() const;

 private:
  void CheckAtlas(const std::string& name) const;
  void ReadTextKeys();

  std::set<std::string, std::less<>> textKeys;
};
