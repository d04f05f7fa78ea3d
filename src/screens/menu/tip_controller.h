#pragma once

#include <string_view>

// Shows a short message above the screens, in place of the one before.
struct TipController {
  static void ShowTip(std::string_view content, int second);
  // The text of a key of the string table, for the usual second.
  static void ShowMessage(std::string_view key);
};
