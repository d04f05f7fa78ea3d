#include "bake/steps/document_folders.h"
#include "bake/steps/steps.h"
#include "engine/assets/value.h"

// Documents are copied as they are, so the lines in the engine's messages are those of the source.
void PlanDocuments(Plan& plan) {
  plan.BakedBy({"tools/bake/steps/documents.cpp"});
  for (const auto& [source, baked] : kDocumentFolders) {
    const Path root = plan.Content(source);
    for (const Path& file : FilesBelow(root)) {
      const std::string asset = std::string(baked) + file.lexically_relative(root).generic_string();
      plan.Add({asset, {file}, [file, asset](JobOutput& output) {
                  const std::string text = ReadWholeFile(file);
                  if (file.extension() == ".yaml") Value::Parse(text, file.string());
                  output.Write(asset, text);
                }});
    }
  }
}
