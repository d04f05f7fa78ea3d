/*
 * Gives a test its own headless world and drives it frame by frame. Boot creates the world and
 * then listens to the log; Shutdown destroys it and compares the exceptions logged with the number
 * announced. Reboot does both on the same folders.
 */
#include "support/world_test.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "platform/common/process.h"

WorldTest::WorldTest(Assets assets)
    : platform(assets == Assets::Baked ? AssetFolderBesideProgram() : scratch.Path() + "/assets",
               scratch.Path() + "/data") {
  Boot({});
}

WorldTest::~WorldTest() { Shutdown(); }

void WorldTest::Boot(WorldOptions options) {
  world.emplace(platform.AsDevices(), options);
  Log::SetOutputEnabled(false);
  Log::OnLine().Add([this](LogLevel level, std::string_view text, std::string_view) {
    logLines.emplace_back(text);
    if (level == LogLevel::Exception) exceptions.emplace_back(text);
  });
}

void WorldTest::Shutdown() {
  // Lets the next world go on from the time this one has reached.
  platform.clock.start = platform.clock.UnixSeconds();
  world.reset();
  // The announced number is reset as it is read, so it holds for one world only.
  EXPECT_THAT(exceptions, testing::SizeIs(std::exchange(expectedExceptions, 0)));
  exceptions.clear();
}

void WorldTest::Reboot(WorldOptions options) {
  world->Quit();
  Shutdown();
  Boot(options);
}

void WorldTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) world->Step();
}

// Rounded, as truncating a quotient of 5.9999 would lose a frame.
void WorldTest::RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

void WorldTest::WriteAsset(const std::string& file, const std::string& contents) {
  const std::filesystem::path path = scratch.Path() + "/assets/" + file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

// Each template gets a fresh name, Built1, Built2 and so on, and the caller receives a clone of
// it.
Node& WorldTest::Build(const std::string& yaml, Node* parent) {
  const std::string path = "Built" + std::to_string(++builtCount);
  return dynamic_cast<Node&>(TheResources().Build(Value::Parse(yaml, path + ".yaml"), path)).Clone(parent);
}

// Lines from before a Reboot count too, since Shutdown clears only the exceptions.
bool WorldTest::Logged(std::string_view fragment) const {
  return std::ranges::any_of(logLines,
                             [&](const std::string& line) { return line.find(fragment) != line.npos; });
}
