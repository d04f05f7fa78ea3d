#include "playtest/session/frame_costs.h"

#include <chrono>
#include <ctime>

#include "engine/graphics/renderer.h"
#include "playtest/session/allocation_count.h"
#include "playtest/session/lookups.h"
#include "playtest/session/session.h"

namespace {

// The time that this thread has spent on a processor, which other programs on a busy machine leave alone.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

FrameCosts FrameCosts::Measure(Session& session, double seconds) {
  using Stopwatch = std::chrono::steady_clock;
  FrameCosts costs;
  std::vector<double> times(std::max<int64_t>(FramesIn(seconds), 1));
  std::vector<double> cpuTimes(times.size());
  // Counting the monsters walks all of them, which would take cache from the frame after it, so only a
  // few frames a second are counted.
  constexpr size_t kCountEvery = 15;
  int counted = 0;
  for (size_t frame = 0; frame < times.size(); ++frame) {
    session.MakeMoves();

    const int64_t allocationsBefore = AllocationCount();
    const auto start = Stopwatch::now();
    const double cpuStart = ThreadMilliseconds();
    session.StepWorld();
    const int drawCalls = TheRenderer().BuildDrawList().DrawCalls();
    cpuTimes[frame] = ThreadMilliseconds() - cpuStart;
    times[frame] = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    costs.allocationsPerFrame += AllocationCount() - allocationsBefore;

    costs.meanMs += times[frame];
    costs.cpuMeanMs += cpuTimes[frame];
    costs.drawCalls = std::max(costs.drawCalls, drawCalls);
    if (frame % kCountEvery == 0) {
      costs.meanMonsters += CountLivingMonsters();
      ++counted;
    }
  }

  std::ranges::sort(times);
  std::ranges::sort(cpuTimes);
  const size_t p99 = (times.size() - 1) * 99 / 100;
  costs.p99Ms = times[p99];
  costs.maxMs = times.back();
  costs.cpuP99Ms = cpuTimes[p99];
  costs.cpuMaxMs = cpuTimes.back();
  for (double* sum : {&costs.meanMs, &costs.cpuMeanMs, &costs.allocationsPerFrame}) *sum /= times.size();
  costs.meanMonsters /= counted;
  return costs;
}
