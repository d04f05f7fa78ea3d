#include "playtest/session/frame_costs.h"

#include <chrono>

#include "engine/graphics/renderer.h"
#include "playtest/session/allocation_count.h"
#include "playtest/session/lookups.h"
#include "playtest/session/session.h"

FrameCosts FrameCosts::Measure(Session& session, double seconds) {
  using Stopwatch = std::chrono::steady_clock;
  FrameCosts costs;
  std::vector<double> times(std::max<int64_t>(FramesIn(seconds), 1));
  for (double& milliseconds : times) {
    session.MakeMoves();

    const int64_t allocationsBefore = AllocationCount();
    const auto start = Stopwatch::now();
    session.StepWorld();
    const int drawCalls = TheRenderer().BuildDrawList().DrawCalls();
    milliseconds = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    costs.allocationsPerFrame += AllocationCount() - allocationsBefore;

    costs.meanMs += milliseconds;
    costs.drawCalls = std::max(costs.drawCalls, drawCalls);
    costs.meanMonsters += CountLivingMonsters();
  }

  std::ranges::sort(times);
  costs.p99Ms = times[(times.size() - 1) * 99 / 100];
  costs.maxMs = times.back();
  for (double* sum : {&costs.meanMs, &costs.allocationsPerFrame, &costs.meanMonsters}) *sum /= times.size();
  return costs;
}
