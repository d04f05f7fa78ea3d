#include "bake/core/yaml.h"
#include "bake/steps/steps.h"

namespace {

// Documents are copied as they are, so the lines in the engine's messages are those of the source.
void PlanFolder(Plan& plan, const char* folder, const Path& destination) {
  const Path root = plan.Content(folder);
  for (const Path& file : FilesBelow(root)) {
    const std::string asset = (destination / file.lexically_relative(root)).generic_string();
    plan.Add({asset, {file}, [file, asset](JobOutput& output) {
                if (file.extension() == ".yaml") ParseYamlFile(file);
                output.Write(asset, ReadWholeFile(file));
              }});
  }
}

}  // namespace

void PlanDocuments(Plan& plan) {
  plan.BakedBy({"tools/bake/steps/documents.cpp"});
  PlanFolder(plan, "config", "Config");
  PlanFolder(plan, "rigs", "Rigs");
  PlanFolder(plan, "templates", "");
}
