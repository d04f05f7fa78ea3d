// Loads all the baked content as the game would, and fails the build on anything that the game would
// stumble over.

#include <iostream>

#include "bake/check/content_check.h"
#include "engine/scene/world.h"
#include "platform/common/process.h"
#include "platform/common/temporary_folder.h"
#include "platform/headless/headless_platform.h"

int main() {
  const TemporaryFolder data;
  HeadlessPlatform platform(AssetFolderBesideProgram(), data.Path());
  ContentCheck check;
  check.Try("", [&] {
    const World world(platform.AsDevices());
    check.LoadEverything();
    // The rules would only repeat that the faulty files cannot be loaded.
    if (check.Faults().empty()) CheckGameRules(check);
  });

  for (const std::string& fault : check.Faults()) std::cerr << fault << '\n';
  return check.Faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
