#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world_local.h"

// The framework's front to the engine's log, with a threshold and an optional time stamp. Each writer
// takes a plain text, or a format and its arguments.
class Debuger {
 public:
  enum class DebugLevel { LOG, WARNING, ASSERT, EXCEPTION, ERROR, MAX };

  static Debuger& Get() { return WorldLocal<Debuger>(); }

  template <class... Args>
  static void Log(std::string_view message, const Args&... args) {
    Write(DebugLevel::LOG, LogLevel::Info, message, args...);
  }
  template <class... Args>
  static void LogWarning(std::string_view message, const Args&... args) {
    Write(DebugLevel::WARNING, LogLevel::Warning, message, args...);
  }
  template <class... Args>
  static void LogError(std::string_view message, const Args&... args) {
    Write(DebugLevel::ERROR, LogLevel::Error, message, args...);
  }

  // What goes in front of every line.
  static std::string ProcssDataTime();

  DebugLevel debugLevel = DebugLevel::LOG;  // the lowest level that is written
  bool EnableDebugTime = false;

 private:
  template <class... Args>
  static void Write(DebugLevel level, LogLevel kind, std::string_view message, const Args&... args) {
    if (Get().debugLevel > level) return;
    std::string line = ProcssDataTime();
    if constexpr (sizeof...(args) == 0) {
      line += message;
    } else {
      line += fmt::vformat(message, fmt::make_format_args(args...));
    }
    ::Log::Write(kind, line);
  }
};
