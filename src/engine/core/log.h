#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/signal.h"

NAMED_ENUM(LogLevel, Info, Warning, Assertion, Error, Exception);

// The engine's log, written to standard error. Errors are counted even while the output is off. A line
// that reports a fault (an assertion, an error or an exception) carries the stack that wrote it.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view text);

  static void SetOutputEnabled(bool enabled);
  // Shows every line whatever the game has switched; for tools.
  static void ForceOutput(bool forced);

  // Raised for every line, shown or not, with its text and its stack trace (empty for most lines).
  static Signal<LogLevel, std::string_view, std::string_view>& OnLine();

  static int ErrorCount();
  static int ExceptionCount();

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};
