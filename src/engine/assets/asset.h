#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"

struct Value;

// Something loaded by path and shared. It lives as long as the world.
class Asset : public Object {
 public:
  // For a table: runs once its fields are read. Report faults through `source.Fail`.
  virtual void Loaded(const Value& /*source*/) {}
  // What "<this asset's path>/<name>" stands for, such as an atlas's sprite.
  virtual Asset* Part(std::string_view /*name*/) { return nullptr; }

  std::string name;  // the last segment of its path
};

// A ".txt" or ".bytes" file as it stands.
class RawAsset : public Asset {
 public:
  std::string bytes;
};

struct AssetFile {
  std::string name;  // "Atlas/MainUI.atlas", for messages
  std::string diskPath;

  // Both throw a ContentError when they cannot.
  std::string ReadBytes() const;
  Value ReadYaml() const;
};

using AssetLoader = std::unique_ptr<Asset> (*)(const AssetFile& file);
using TableFactory = std::unique_ptr<Asset> (*)();

bool RegisterAssetLoader(std::string_view folder, std::string_view extension, AssetLoader loader);
bool RegisterTable(std::string_view name, TableFactory factory);

// Has `Type::Load(const AssetFile&)` read the files with that extension below a folder ("" for any).
#define REGISTER_ASSET(Type, folder, extension)                               \
  [[maybe_unused]] static const bool kRegistered##Type = RegisterAssetLoader( \
      folder, extension, [](const AssetFile& file) -> std::unique_ptr<Asset> { return Type::Load(file); })

// Makes a YAML file that says `type: <Type>` load as a Type, through its Describe.
#define REGISTER_TABLE(Type)                             \
  [[maybe_unused]] static const bool kRegistered##Type = \
      RegisterTable(#Type, []() -> std::unique_ptr<Asset> { return std::make_unique<Type>(); })
