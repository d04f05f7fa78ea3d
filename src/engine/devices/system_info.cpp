/*
 * Passes an address to the platform's HandOver only if it starts with one of two lower-case
 * prefixes; otherwise logs a warning and returns false.
 */
#include "engine/devices/system_info.h"

#include "engine/core/log.h"

bool SystemInfo::OpenAddress(const std::string& address) {
  if (address.starts_with("https://") || address.starts_with("mailto:")) return HandOver(address);
  Log::Warning("Only https and mailto addresses are opened, not {}", address);
  return false;
}

std::string ApplicationVersion() { return APPLICATION_VERSION; }
