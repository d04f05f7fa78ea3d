// What a crowded battle costs to draw: building the draw list, and executing it on this machine's GPU.
#include <benchmark/benchmark.h>

#include "engine/assets/resources.h"
#include "engine/assets/value.h"
#include "engine/core/random.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/world.h"
#include "engine/text/world_text.h"
#include "platform/common/process.h"
#include "platform/common/temporary_folder.h"
#include "platform/gl/offscreen_device.h"
#include "platform/headless/headless_platform.h"

namespace {

// Half the width and height of the area the crowd is scattered over. The 24 must match the
// camera's halfHeight below for the crowd to fill the view.
constexpr Vec2 kHalfView{13.5f, 24};
constexpr const char* kRigs[] = {"Goblin", "Cyclops", "Bloater", "Snail", "Mummy"};

// Running monsters of five kinds and floating numbers, all in view.
class Crowd {
 public:
  Crowd(int monsterCount, int numberCount) {
    Template("Camera", "components: {Camera: {halfHeight: 24, background: '#82C266'}}").Clone();
    for (const std::string rig : kRigs) {
      Node& pool =
          Template(rig + "Pool", "components: {SortGroup: {sortingLayer: 人物层, holdsTogether: false}}")
              .Clone();
      const Node& monster = Template(
          rig, "children: {Body: {components: {Skeleton: {clip: run, speed: 2.5, rig: Rigs/" + rig + "}}}}");
      // Whole division: 2000 monsters give 400 of each rig, and a count that is not a multiple of
      // five loses the remainder.
      for (int i = 0; i < monsterCount / std::ssize(kRigs); ++i) Scatter(monster.Clone(&pool));
    }
    const Node& number =
        Template("Number", "components: {WorldText: {sortingLayer: 飘字, size: 0.9, outline: true}}");
    for (int i = 0; i < numberCount; ++i) numbers.push_back(Scatter(number.Clone()).Get<WorldText>());
    // Two full rounds of SetText, so each number has changed its text twice before anything is
    // measured.
    for (int i = 0; i < kWarmUpFrames; ++i) {
      Step();
      TheRenderer().BuildDrawList();
    }
  }

  // Everything moves, and each number is reused for another about twice a second.
  void Step() {
    // Scatter files monsters and numbers alike in movers, so both drift.
    for (Node* node : movers) node->Move(Random().InCircle() * 0.02f);
    // Starts one further on each step and strides by 30: of 300 numbers, step 0 changes 0, 30 and
    // so on up to 270, ten in all, and step 30 is back at 0.
    for (size_t i = frame++ % kNumberFrames; i < numbers.size(); i += kNumberFrames) {
      numbers[i]->SetText(std::to_string(Random().Int(1, 1000)));
    }
    world.Step();
  }

 private:
  static constexpr int kNumberFrames = 30;
  static constexpr int kWarmUpFrames = 2 * kNumberFrames;

  static Node& Template(const std::string& name, const std::string& yaml) {
    // The cast to a reference throws std::bad_cast if the built resource is not a Node.
    return dynamic_cast<Node&>(TheResources().Build(Value::Parse(yaml, name), name));
  }

  Node& Scatter(Node& node) {
    node.SetPosition(kHalfView * Vec2{Random().Float(-1, 1), Random().Float(-1, 1)});
    return *movers.emplace_back(&node);
  }

  // Members are built in this order and destroyed in reverse: the platform needs the data folder's
  // path, and the world needs the platform's devices.
  TemporaryFolder data;
  HeadlessPlatform platform{AssetFolderBesideProgram(), data.Path()};
  World world{platform.AsDevices()};
  std::vector<Node*> movers;
  std::vector<WorldText*> numbers;
  size_t frame = 0;
};

void Report(benchmark::State& state) {
  // Builds the list once more, after the timed loop; four vertices make one quad.
  const DrawList& list = TheRenderer().BuildDrawList();
  state.counters["drawCalls"] = list.DrawCalls();
  state.counters["quads"] = list.vertices().size() / 4;
}

void BuildDrawList(benchmark::State& state) {
  Crowd crowd(state.range(0), state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    crowd.Step();
    state.ResumeTiming();
    TheRenderer().BuildDrawList();
  }
  Report(state);
}

// Reading the picture back is what waits for the GPU, so the figure includes that copy.
void DrawPicture(benchmark::State& state) {
  Crowd crowd(state.range(0), state.range(1));
  OffscreenDevice device(ScreenSize().x, ScreenSize().y);
  const DrawList& list = TheRenderer().BuildDrawList();
  // A first capture off the clock keeps one-time set-up out of the figure.
  device.Capture(list);
  for (auto _ : state) device.Capture(list);
  Report(state);
}

BENCHMARK(BuildDrawList)
    ->ArgNames({"monsters", "numbers"})
    ->Args({2000, 300})
    ->Args({8000, 300})
    ->Unit(benchmark::kMillisecond);
// Wall time, because time spent waiting for the GPU is not processor time of this thread.
BENCHMARK(DrawPicture)
    ->ArgNames({"monsters", "numbers"})
    ->Args({350, 60})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
