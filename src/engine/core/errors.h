#pragma once

#include <stdexcept>

// Something that the game cannot go on without. When one escapes a hook the world stops, and the
// application shows the message and exits without saving.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A fault in an authored file. The message starts with "file:line: ".
class ContentError : public FatalError {
 public:
  using FatalError::FatalError;
};

// Logs and counts the exception being handled. Only for use inside a catch block.
void ReportCaughtException();

// Runs game code so that its failure does not take the rest of the frame with it.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (...) {
    ReportCaughtException();
  }
}
