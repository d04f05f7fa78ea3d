#pragma once

#include <string>
#include <string_view>

// The links that leave the game: the store's rating page and a mail to support. The addresses are in
// Config/Services.
class MerinHelper {
 public:
  static void OpenEmail();
  // Only where the platform has a store.
  static void TurnToRate();
  // Percent-encodes all but letters, digits and "-_.~".
  static std::string MyEscapeURL(std::string_view text);
};
