/*
 * Passes each line through Write, which counts it, prints it if output is on or forced, and then
 * hands it to the listeners. Formatted lines are first turned into text by Format. The counters,
 * switches and listeners share one LogState.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/stack_trace.h"
#include "engine/core/world_local.h"

namespace {

struct LogState {
  Signal<LogLevel, std::string_view, std::string_view> onLine;
  int errors = 0;
  int exceptions = 0;
  bool enabled = true;
  bool forced = false;
};

LogState& State() { return WorldLocal<LogState>(); }

// From the call that wrote the line; how many of the log's own calls lie above it depends on inlining.
std::string WritersTrace() {
  std::string trace = StackTrace();
  size_t start = 0;
  // Drops leading calls whose names begin with "Log::", a line at a time. The last line stays even
  // if it matches, as no newline follows it.
  while (trace.compare(start, 5, "Log::") == 0) {
    const size_t end = trace.find('\n', start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return trace.erase(0, start);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  // An assertion counts as an error, while exceptions have their own count.
  state.errors += level == LogLevel::Error || level == LogLevel::Assertion;
  state.exceptions += level == LogLevel::Exception;
  if (state.enabled || state.forced) fmt::print(stderr, "[{}] {}\n", EnumName(level), text);
  // With nobody listening, the costly stack walk below is spared.
  if (state.onLine.IsEmpty()) return;
  const bool reportsFault = level != LogLevel::Info && level != LogLevel::Warning;
  state.onLine(level, text, reportsFault ? WritersTrace() : std::string());
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Listeners get a view into this buffer, which dies on return, so they must copy text they keep.
  fmt::memory_buffer text;
  fmt::vformat_to(fmt::appender(text), format, args);
  Write(level, {text.data(), text.size()});
}

void Log::SetOutputEnabled(bool enabled) { State().enabled = enabled; }
void Log::ForceOutput(bool forced) { State().forced = forced; }
Signal<LogLevel, std::string_view, std::string_view>& Log::OnLine() { return State().onLine; }
int Log::ErrorCount() { return State().errors; }
int Log::ExceptionCount() { return State().exceptions; }
