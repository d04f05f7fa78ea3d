#include "bake/check/content_check.h"

#include "bake/core/files.h"
#include "bake/steps/document_folders.h"
#include "engine/assets/resources.h"
#include "engine/core/errors.h"
#include "engine/scene/world.h"

namespace {

// Turns the baked file that a message starts with into the file that it was copied from.
std::string AtSource(const std::string& message) {
  for (const auto& [source, baked] : kDocumentFolders) {
    if (message.starts_with(baked)) return "content/" + std::string(source) + message.substr(baked.size());
  }
  return message;
}

// Such a template may be incomplete. It is checked as a part of those that extend it.
bool IsOnlyABase(const std::string& path) { return path.ends_with("/Common/Body"); }

}  // namespace

void ContentCheck::LoadEverything() {
  const Path assets = World::Current().devices.assetFolder;
  for (const Path& file : FilesBelow(assets, ".yaml")) {
    const Path relative = file.lexically_relative(assets);
    const std::string path = Path(relative).replace_extension().generic_string();
    if (IsOnlyABase(path)) continue;
    Try(relative.generic_string(), [&] {
      if (auto* root = dynamic_cast<Node*>(TheResources().Load(path))) templates.push_back({path, root});
    });
  }
}

void ContentCheck::Report(const std::string& file, const std::string& message) {
  faults.insert(AtSource(file + ": " + message));
}

void ContentCheck::Try(const std::string& file, const std::function<void()>& check) {
  try {
    check();
  } catch (const ContentError& error) {
    faults.insert(AtSource(error.what()));
  } catch (const std::exception& error) {
    Report(file, error.what());
  }
}
