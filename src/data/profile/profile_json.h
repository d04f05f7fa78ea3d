// The stored form of the profile.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/profile/game_data.h"

class ProfileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ProfileToJson(const GameData& data);

// Missing members keep their defaults, unknown ones are skipped, and a null list, record or element is
// dropped. Bad syntax or a value of the wrong type is a ProfileError. Numbers are not checked for sense.
GameData ProfileFromJson(std::string_view text);
