// How long one read of a cache line takes when the lines read lie scattered over a given amount of memory.
// Where the time jumps is the cache that a frame's passes over the crowd actually get on this machine, which
// may be far less than the processor's cache reported, when other work shares it.
#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

namespace {

struct alignas(64) Line {
  size_t next;
};

constexpr size_t kLargePage = size_t{2} << 20;

// One loop through all the lines in a random order, on large pages where the system gives them, as the game's
// heap is.
Line* MakeChain(size_t count) {
  const size_t bytes = (count * sizeof(Line) + kLargePage - 1) / kLargePage * kLargePage;
  auto* lines = static_cast<Line*>(std::aligned_alloc(kLargePage, bytes));
  madvise(lines, bytes, MADV_HUGEPAGE);
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin() + 1, order.end(), std::mt19937_64(1));
  for (size_t i = 0; i < count; ++i) lines[order[i]].next = order[(i + 1) % count];
  return lines;
}

void ScatteredRead(benchmark::State& state) {
  const size_t count = static_cast<size_t>(state.range()) * 1024 * 1024 / sizeof(Line);
  Line* lines = MakeChain(count);
  size_t at = 0;
  for (size_t i = 0; i < 2 * count; ++i) at = lines[at].next;  // brings in what fits

  constexpr int kReads = 1 << 16;
  for (auto _ : state) {
    for (int i = 0; i < kReads; ++i) at = lines[at].next;
    benchmark::DoNotOptimize(at);
  }
  state.counters["ns a read"] = benchmark::Counter(static_cast<double>(state.iterations() * kReads),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  std::free(lines);
}

}  // namespace

// Megabytes.
BENCHMARK(ScatteredRead)->Arg(1)->Arg(2)->Arg(4)->Arg(6)->Arg(8)->Arg(12)->Arg(16)->Arg(32)->Arg(64);
