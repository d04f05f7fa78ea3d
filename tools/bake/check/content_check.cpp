#include "bake/check/content_check.h"

#include "bake/core/files.h"
#include "bake/steps/document_folders.h"
#include "engine/assets/resources.h"
#include "engine/assets/value.h"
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

// Templates extend each other no deeper than this; the loading has already refused any circle.
constexpr int kDeepestBase = 16;

// The entry that sets `key` to `text` within `value`, or within a template that it extends.
const Value* FindSetting(const Value& value, std::string_view key, std::string_view text, int depth) {
  if (value.kind == Value::Kind::Scalar) return value.key == key && value.text == text ? &value : nullptr;
  for (const Value& item : value.items) {
    if (const Value* found = FindSetting(item, key, text, depth)) return found;
    const bool extends = item.key == "extends" && item.kind == Value::Kind::Scalar;
    const Value* base = extends && depth < kDeepestBase ? TheResources().TemplateSource(item.text) : nullptr;
    if (const Value* found = base ? FindSetting(*base, key, text, depth + 1) : nullptr) return found;
  }
  return nullptr;
}

// Such a template may be incomplete. It is checked as a part of those that extend it.
bool IsOnlyABase(const std::string& path) { return path.ends_with("/Common/Body"); }

}  // namespace

void ContentCheck::LoadEverything() {
  const Path assets = TheWorld().devices.assetFolder;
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

void ContentCheck::ReportSetting(const std::string& path, std::string_view key, std::string_view text,
                                 const std::string& message) {
  const Value* source = TheResources().TemplateSource(path);
  const Value* setting = source ? FindSetting(*source, key, text, 0) : nullptr;
  if (!setting) return Report(path + ".yaml", message);
  Try(path + ".yaml", [&] { setting->Fail(message); });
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
