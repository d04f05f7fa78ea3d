#include <iostream>

#include "bake/core/runner.h"
#include "bake/steps/steps.h"

int main(int, char** argv) {
  try {
    const Path assets = std::filesystem::canonical(argv[0]).parent_path() / "assets";
    const BakeResult result = RunPlan(PlanEverything(PROJECT_FOLDER), assets, std::cout);
    for (const std::string& error : result.errors) std::cerr << error << '\n';
    return result.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
