/*
 * Finds, loads and remembers what lies in the asset folder. Load answers from `loaded` where it
 * can, then tries a file of a registered kind, then a YAML table or template, and last a part of
 * the asset named by the shorter path. Parsed YAML is kept apart in `sources`, which template
 * expansion reads as well. Loaders and table factories must be registered before a path that needs
 * them is loaded.
 */
#include "engine/assets/resources.h"

#include <filesystem>

#include "engine/assets/fields.h"
#include "engine/assets/template_builder.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/devices/devices.h"
#include "engine/time/time.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kYaml = ".yaml";

struct FileKind {
  std::string_view folder;
  std::string_view extension;
  AssetLoader load;
};

std::unique_ptr<Asset> LoadRaw(const AssetFile& file) {
  auto asset = std::make_unique<RawAsset>();
  asset->bytes = file.ReadBytes();
  return asset;
}

std::vector<FileKind>& FileKinds() {
  // Built on the first call, so that registration during static initialization works in whatever
  // order the source files are initialized.
  static std::vector<FileKind> kinds{{"", ".txt", LoadRaw}, {"", ".bytes", LoadRaw}};
  return kinds;
}

std::map<std::string_view, TableFactory>& TableKinds() {
  static std::map<std::string_view, TableFactory> kinds;
  return kinds;
}

std::optional<AssetFile> FindFile(const std::string& path, std::string_view extension) {
  AssetFile file{.name = path + std::string(extension)};
  file.diskPath = TheDevices().assetFolder + "/" + file.name;
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code ignored;
  return fs::is_regular_file(file.diskPath, ignored) ? std::optional(file) : std::nullopt;
}

// Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is returned.
std::string LastSegment(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

bool RegisterAssetLoader(std::string_view folder, std::string_view extension, AssetLoader loader) {
  // The views are stored as they are, so the text behind them must outlive the registry. LoadFile
  // tries kinds in the order of registration.
  FileKinds().push_back({folder, extension, loader});
  return true;
}

bool RegisterTable(std::string_view name, TableFactory factory) {
  // A name that is already taken keeps its first factory, and the answer is false.
  return TableKinds().emplace(name, factory).second;
}

std::string AssetFile::ReadBytes() const {
  std::optional<std::string> bytes = ReadFile(diskPath);
  if (!bytes) throw ContentError(name + ": cannot be read");
  return std::move(*bytes);
}

Value AssetFile::ReadYaml() const { return Value::Parse(ReadBytes(), name); }

Object* Resources::Load(std::string_view path) {
  if (const auto known = loaded.find(path); known != loaded.end() && known->second)
    return known->second.Get();

  const std::string key(path);
  try {
    Object* object = LoadFile(key);
    if (!object) object = LoadPart(path);
    // A miss is not remembered, so the next call searches the disk again.
    if (object) loaded[key] = object;
    return object;
  } catch (...) {
    // Build may have filed the object before a field failed. Taking it out keeps a later Load from
    // handing out a half-read one.
    loaded.erase(key);
    throw;
  }
}

Object* Resources::LoadFile(const std::string& path) {
  for (const FileKind& kind : FileKinds()) {
    if (!path.starts_with(kind.folder)) continue;
    // Registered kinds win over YAML: with both a .txt and a .yaml under one path, the .txt is
    // loaded.
    if (const auto file = FindFile(path, kind.extension)) return &Adopt(kind.load(*file), path);
  }
  const Value* document = TemplateSource(path);
  if (!document) return nullptr;
  return &Build(*document, path);
}

Asset* Resources::LoadPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == path.npos) return nullptr;
  // For "sheet/coin" this loads "sheet" and asks it for "coin". Each round drops a segment, so the
  // recursion ends.
  auto* whole = dynamic_cast<Asset*>(Load(path.substr(0, slash)));
  return whole ? whole->Part(path.substr(slash + 1)) : nullptr;
}

const Value* Resources::TemplateSource(const std::string& path) {
  if (const auto known = sources.find(path); known != sources.end()) return known->second.get();
  const std::optional<AssetFile> file = FindFile(path, kYaml);
  if (!file) return nullptr;
  // Entries are not removed, so the pointer stays good while other files are added.
  return sources.emplace(path, std::make_shared<Value>(file->ReadYaml())).first->second.get();
}

// Either kind is filed under its path before its fields are read, since those may lead back to it.
Object& Resources::Build(const Value& document, const std::string& path) {
  if (const Value* type = document.Find("type")) {
    const auto kind = TableKinds().find(type->Text());
    if (kind == TableKinds().end()) type->Fail("unknown table '" + type->text + "'");
    Asset& table = Adopt(kind->second(), path);
    loaded[path] = &table;
    // There is no holder, so references in a table can lead only to resources.
    Fields::Of(table).Read(document, nullptr, "type");
    table.Loaded(document);
    return table;
  }

  // The constructor already expands `extends`; the two steps below work on that same result.
  TemplateBuilder builder(document, path);
  Node& root = builder.CreateNodes(LastSegment(path));
  loaded[path] = &root;
  builder.BindFields(root);
  return root;
}

Asset& Resources::Adopt(std::unique_ptr<Asset> asset, const std::string& path) {
  asset->name = LastSegment(path);
  // Each asset has its own allocation, so the reference survives growth of the vector.
  return *assets.emplace_back(std::move(asset));
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  const fs::path root = TheDevices().assetFolder;
  std::vector<std::string> paths;
  std::error_code missing;
  // A folder that does not exist gives an empty list.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
    const std::string extension = entry.path().extension();
    // "cards/fire.yaml" below the root is listed as "cards/fire", the form that Load takes.
    const std::string path = entry.path().lexically_relative(root).replace_extension();
    const auto reads = [&](const FileKind& kind) {
      return kind.extension == extension && path.starts_with(kind.folder);
    };
    if (extension == kYaml || std::ranges::any_of(FileKinds(), reads)) paths.push_back(path);
  }
  std::ranges::sort(paths);
  return paths;
}

LoadRequest::LoadRequest(std::string path) : path(std::move(path)), startFrame(Time::FrameNumber()) {}

// A request made in frame 10 is done from frame 11 on.
bool LoadRequest::IsDone() const { return Time::FrameNumber() > startFrame; }

// The reading happens here, in the first call once done, and may throw as Load does.
Object* LoadRequest::Result() const { return IsDone() ? TheResources().Load(path) : nullptr; }
