// A whole step of the world with a crowd pressing on one point and fast shots passing through it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "platform/common/temporary_folder.h"
#include "platform/headless/headless_platform.h"

namespace {

constexpr int kShotCount = 200;
constexpr int kSettlingFrames = 600;
constexpr char kLayers[] = R"(
type: Layers
names: [Default, Player, Monster, Hitbox, Shot]
meets: {Monster: [Monster, Player, Shot], Hitbox: [Player]}
)";

class Chaser : public Component {
  void Frame() override { node().Move(Normalized(-node().Position()) * (3 * Time::Delta())); }
};

class Shot : public Component {
 public:
  float range = 0;
  int hits = 0;

 private:
  void Frame() override {
    node().Move(node().Right() * (30 * Time::Delta()));
    // A shot that leaves the crowd starts again from the centre, so the number of shots in play
    // stays at kShotCount for the whole run.
    if (Length(node().Position()) > range) node().SetPosition({0, 0});
  }
  void TriggerEntered(Collider&) override { ++hits; }
};

// The layer name also becomes the node's name. Find's result is used unchecked, so the name must
// be listed in kLayers.
Node& Place(std::string_view layer, Vec2 position, Node* parent = nullptr) {
  Node& node = Node::Create(std::string(layer), parent);
  node.layer = *TheLayers().Find(layer);
  node.SetLocalPosition(position);
  return node;
}

void CrowdStep(benchmark::State& state) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path() + "/Config");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // platform is given the folder.
  std::ofstream(folder.Path() + "/Config/Layers.yaml") << kLayers;
  HeadlessPlatform platform(folder.Path(), folder.Path());
  World world(platform.AsDevices());

  // The root keeps the starting density equal for each count: 500 monsters get a radius of about
  // 13.4 and 8000 about 53.7, roughly 1.13 square units per monster.
  const float crowdRadius = 0.6f * std::sqrt(static_cast<float>(state.range()));
  Place("Player", {0, 0}).Add<CircleCollider>();
  for (int i = 0; i < state.range(); ++i) {
    Node& monster = Place("Monster", Random().InCircle() * crowdRadius);
    monster.Add<Chaser>();
    monster.Add<Body>();
    monster.Add<CircleCollider>();
    Place("Hitbox", {0, 0}, &monster).Add<BoxCollider>().isTrigger = true;
  }
  for (int i = 0; i < kShotCount; ++i) {
    Node& shot = Place("Shot", Random().InCircle() * crowdRadius);
    shot.SetRotation(Random().Float(0, 360));
    shot.Add<Shot>().range = crowdRadius;
    auto& trigger = shot.Add<CircleCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.2f;
  }

  // Chasers get these untimed steps to close in; at 3 units a second and 60 frames a second, one
  // that is not held up covers 30 units.
  for (int i = 0; i < kSettlingFrames; ++i) world.Step();
  for (auto _ : state) world.Step();
}

BENCHMARK(CrowdStep)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
