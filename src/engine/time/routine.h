// Routines are coroutines that `co_yield` what they wait for:
//
//   Routine Gun::Burst(int shots) {
//     for (int i = 0; i < shots; ++i) {
//       Fire();
//       co_yield Seconds(0.1f);
//     }
//     Routine reload = Reload();
//     co_yield reload;
//   }
//
// Take parameters by value, and never make a capturing lambda a routine. g++ 12 miscompiles temporaries
// with destructors inside a `co_yield`, so an inner routine or a load request can only be yielded by name.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

// Every wait, even of 0 seconds, ends in a later frame.
struct Wait {
  enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame };

  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

constexpr Wait NextFrame() { return {}; }
constexpr Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// Names a started routine. A default one names none.
struct RoutineId {
  uint64_t number = 0;

  explicit operator bool() const { return number != 0; }
  bool IsRunning() const;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle); }

  // Runs to the next wait, through inner routines; false at the end. Throws what the routine throws.
  bool Step();
  // What the last step asked to wait for.
  Wait Waiting() const;

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

  std::coroutine_handle<promise_type> handle;
};

struct Routine::promise_type {
  Wait wait;
  Routine inner;
  std::exception_ptr failure;

  // Frames are recycled: every bullet has a routine.
  static void* operator new(size_t size);
  static void operator delete(void* frame, size_t size);

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always yield_value(Wait next) {
    wait = next;
    return {};
  }
  std::suspend_always yield_value(Routine& named) {
    inner = std::move(named);
    return yield_value(NextFrame());
  }
  std::suspend_always yield_value(Routine&&) = delete;
  // The same goes for any temporary with a destructor, such as a load request: name it first.
  template <class T>
  requires(!std::is_trivially_destructible_v<T>) std::suspend_always yield_value(T&&)
  = delete;
};
