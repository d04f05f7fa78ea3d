/*
 * Sorts the exception in flight by type and logs it; a FatalError also fails the world.
 */
#include "engine/core/errors.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

void ReportCaughtException() {
  try {
    // Needs an exception being handled, else the program terminates. FatalError is caught first
    // because it is a std::exception too.
    throw;
  } catch (const FatalError& error) {
    Log::Write(LogLevel::Exception, error.what());
    TheWorld().Fail(error.what());
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, error.what());
  } catch (...) {
    Log::Write(LogLevel::Exception, "An exception of an unknown type");
  }
}
