#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "platform/common/temporary_folder.h"
#include "platform/headless/headless_platform.h"

// A test inside an empty headless world. It fails if the engine catches an exception that the test did
// not announce.
class WorldTest : public testing::Test {
 protected:
  enum class Assets { Scratch, Baked };

  // With scratch assets the folder starts empty, for WriteAsset; the baked ones are the game's own.
  explicit WorldTest(Assets assets = Assets::Scratch);
  ~WorldTest() override;

  // Quits, and starts a new world on the same folders.
  void Reboot(WorldOptions options = {});
  void Step(int frames = 1);
  void RunFor(float seconds);

  // `file` has its extension: "Monsters/Boar.yaml".
  void WriteAsset(const std::string& file, const std::string& contents);
  // Clones a template written on the spot.
  Node& Build(const std::string& yaml, Node* parent = nullptr);
  bool Logged(std::string_view fragment) const;

  TemporaryFolder scratch;
  HeadlessPlatform platform;
  std::vector<std::string> logLines;
  std::optional<World> world;
  int expectedExceptions = 0;

 private:
  void Boot(WorldOptions options);
  void Shutdown();

  std::vector<std::string> exceptions;
  int builtCount = 0;
};
