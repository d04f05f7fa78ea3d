#pragma once

#include <string>
#include <string_view>

class EventParameters;

// Events as lines of JSON in a file of the data folder. A full file loses its older half. Trouble with the
// disk costs events and one warning, never the game.
class EventFile {
 public:
  explicit EventFile(std::string fileName) : fileName(std::move(fileName)) {}

  void Append(std::string_view event, const EventParameters& parameters);

 private:
  std::string fileName;
  bool hasWarned = false;
};
