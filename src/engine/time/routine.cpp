#include "engine/time/routine.h"

#include <vector>

#include "engine/core/world_local.h"
#include "engine/time/routine_scheduler.h"

namespace {

// Spare coroutine frames by size. They are plain memory, so they may pass from one world to the next.
class FrameStock {
 public:
  ~FrameStock() {
    for (const auto& shelf : shelves) {
      for (void* frame : shelf) ::operator delete(frame);
    }
  }

  void* Take(size_t size) {
    const size_t index = size / kSizeStep;
    if (index >= kShelfCount || shelves[index].empty()) return ::operator new((index + 1) * kSizeStep);
    void* frame = shelves[index].back();
    shelves[index].pop_back();
    return frame;
  }

  void Give(void* frame, size_t size) {
    const size_t index = size / kSizeStep;
    if (index >= kShelfCount || !kReuses) return ::operator delete(frame);
    shelves[index].push_back(frame);
  }

 private:
#ifdef __SANITIZE_ADDRESS__
  static constexpr bool kReuses = false;  // reuse would hide dangling frames from the sanitizer
#else
  static constexpr bool kReuses = true;
#endif
  static constexpr size_t kSizeStep = 64;
  static constexpr size_t kShelfCount = 16;

  std::vector<void*> shelves[kShelfCount];
};

constinit FrameStock stock;

}  // namespace

void* Routine::promise_type::operator new(size_t size) { return stock.Take(size); }
void Routine::promise_type::operator delete(void* frame, size_t size) { stock.Give(frame, size); }

bool RoutineId::IsRunning() const { return TheRoutineScheduler().IsRunning(*this); }

bool Routine::Step() {
  if (!handle || handle.done()) return false;
  promise_type& promise = handle.promise();
  if (promise.inner.Step()) return true;
  promise.inner = {};

  handle.resume();
  if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
  if (handle.done()) return false;

  // An inner routine starts at once. Should it also end at once, the outer one waits for the next frame.
  if (!promise.inner.Step()) promise.inner = {};
  return true;
}

Wait Routine::Waiting() const {
  if (!handle) return NextFrame();
  const promise_type& promise = handle.promise();
  return promise.inner ? promise.inner.Waiting() : promise.wait;
}
