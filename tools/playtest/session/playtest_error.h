#pragma once

#include <stdexcept>

// Something that was asked of a session cannot be done, or did not hold.
class PlaytestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
