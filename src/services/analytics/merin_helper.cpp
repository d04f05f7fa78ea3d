/*
 * Opens addresses outside the game, a mail draft and the store page, through SystemInfo. The
 * installer's name is escaped before it goes into the mail address.
 */
#include "services/analytics/merin_helper.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/devices/devices.h"
#include "engine/devices/system_info.h"
#include "services/service_config.h"

void MerinHelper::OpenEmail() {
  SystemInfo& system = *TheDevices().system;
  const std::string store = MyEscapeURL(system.Details().installerName);
  system.OpenAddress(
      fmt::format("mailto:{0}?subject={1}&body={1}:", ServiceConfig::Get().emailaddres, store));
}

void MerinHelper::TurnToRate() {
  SystemInfo& system = *TheDevices().system;
  // On other platforms the call does nothing.
  if (system.Details().platform != PlatformKind::Android) return;
  system.OpenAddress(ServiceConfig::Get().storePage + ServiceConfig::Get().AndroidCommentID);
}

std::string MerinHelper::MyEscapeURL(std::string_view text) {
  constexpr std::string_view kHarmlessMarks = "-_.~";
  std::string escaped;
  for (const char letter : text) {
    // isalnum is undefined for negative values, which a plain char may hold.
    const auto byte = static_cast<unsigned char>(letter);
    // The limit keeps the locale from letting higher bytes through: a space becomes %20, and a
    // two-byte UTF-8 letter becomes two escapes.
    if ((byte < 0x80 && std::isalnum(byte)) || kHarmlessMarks.find(letter) != std::string_view::npos) {
      escaped += letter;
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}
