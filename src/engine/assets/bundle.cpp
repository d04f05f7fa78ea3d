/*
 * Reads bundles from disk and builds their assets on first request. Open bundles are kept per
 * world by file name, and each bundle keeps what it has built, so repeated requests give the same
 * object. The manifest works out which other bundles one needs.
 */
#include "engine/assets/bundle.h"

#include "engine/assets/fields.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"

REGISTER_TABLE(BundleManifest);

namespace {

constexpr std::string_view kFileScheme = "file://";

struct OpenBundles {
  std::map<std::string, std::unique_ptr<Bundle>> byFile;
};

// A missing file, faulty YAML and a document that is not a map all give null.
std::unique_ptr<Bundle> ReadBundle(const std::string& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return nullptr;
  try {
    Value document = Value::Parse(*text, file);
    return document.kind == Value::Kind::Map ? std::make_unique<Bundle>(file, std::move(document)) : nullptr;
  } catch (const ContentError&) {
    return nullptr;
  }
}

}  // namespace

Object* Bundle::Load(const std::string& assetName) {
  const Value* source = document.Find(assetName);
  if (!source) return nullptr;

  // The entry exists before the asset does. If building throws, it stays empty and the next call
  // tries again.
  Ref<Object>& asset = built[assetName];
  if (!asset && source->kind == Value::Kind::Scalar) {
    // `built` holds only a Ref, so `texts` owns the object.
    RawAsset& text = *texts.emplace_back(std::make_unique<RawAsset>());
    text.name = assetName;
    text.bytes = source->text;
    asset = &text;
  }
  if (!asset) asset = &TheResources().Build(*source, file + "/" + assetName);
  return asset.Get();
}

void BundleManifest::Describe(Fields& fields) { fields("bundles", bundles); }

std::vector<std::string> BundleManifest::BundleNames() const {
  std::vector<std::string> names;
  for (const auto& entry : bundles) names.push_back(entry.first);
  return names;
}

std::vector<std::string> BundleManifest::AllDependenciesOf(const std::string& bundle) const {
  // The list is both result and queue. Starting with the bundle itself keeps a circle from adding
  // it again: if A needs B, and B needs A and C, the list grows to A, B, C and returns B, C.
  std::vector<std::string> found{bundle};
  for (size_t i = 0; i < found.size(); ++i) {
    const auto direct = bundles.find(found[i]);
    if (direct == bundles.end()) continue;
    for (const std::string& needed : direct->second) {
      if (!std::ranges::count(found, needed)) found.push_back(needed);
    }
  }
  found.erase(found.begin());
  return found;
}

Bundle* BundleRequest::Result() const {
  if (!IsDone() || !path.starts_with(kFileScheme)) return nullptr;
  const std::string file = path.substr(kFileScheme.size());
  std::unique_ptr<Bundle>& bundle = WorldLocal<OpenBundles>().byFile[file];
  // A failed read is not remembered, so a later call reads the file again.
  if (!bundle) bundle = ReadBundle(file);
  return bundle.get();
}
