/*
 * Builds the time stamp that leads each log line, or nothing while EnableDebugTime is off.
 */
#include "framework/core/debuger.h"

#include "framework/helpers/date_time.h"

std::string Debuger::ProcssDataTime() {
  if (!Get().EnableDebugTime) return {};
  const DateTime now = DateTime::Now();
  // Milliseconds are padded to three digits: 7 prints as 007.
  return fmt::format("  {}:{:03}  ", now.ToString(), now.millisecond);
}
