#include "engine/core/stack_trace.h"

#if __has_include(<backtrace.h>)

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kMostCalls = 24;

// What the executable's symbol table holds never changes, so one reader serves every world; the
// library can free nothing of it anyway.
backtrace_state* SymbolReader() {
  constexpr int kThreaded = 1;  // lines may be written on the drawing threads
  static backtrace_state* const reader = backtrace_create_state(nullptr, kThreaded, nullptr, nullptr);
  return reader;
}

void Ignore(void*, const char*, int) {}

struct Walk {
  uintptr_t calls[kMostCalls];
  int count = 0;
};

void AppendName(void* text, uintptr_t pc, const char* symbol, uintptr_t, uintptr_t) {
  std::string& trace = *static_cast<std::string*>(text);
  int status = -1;
  const std::unique_ptr<char, decltype(&std::free)> readable(
      symbol ? abi::__cxa_demangle(symbol, nullptr, nullptr, &status) : nullptr, &std::free);
  if (readable || symbol) {
    trace += readable ? readable.get() : symbol;
    trace += '\n';
  } else {
    trace += fmt::format("{:#x}\n", pc);
  }
}

}  // namespace

std::string StackTrace() {
  backtrace_state* reader = SymbolReader();
  if (!reader) return {};
  Walk walk;
  backtrace_simple(
      reader, 1,  // this function's own call
      [](void* data, uintptr_t pc) {
        Walk& walk = *static_cast<Walk*>(data);
        if (pc == UINTPTR_MAX) return 1;  // the unwinder's mark for the outermost frame
        walk.calls[walk.count++] = pc;
        return walk.count == kMostCalls ? 1 : 0;
      },
      Ignore, &walk);
  std::string trace;
  for (int i = 0; i < walk.count; ++i) backtrace_syminfo(reader, walk.calls[i], AppendName, Ignore, &trace);
  return trace;
}

#else

std::string StackTrace() { return {}; }

#endif
