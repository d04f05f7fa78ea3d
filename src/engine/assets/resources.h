#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/world_local.h"
#include "engine/scene/node.h"

// A loaded object as a T. A template is a Node, and also stands for the components of its root.
template <class T>
T* AssetAs(Object* loaded) {
  if (auto* direct = dynamic_cast<T*>(loaded)) return direct;
  auto* node = dynamic_cast<Node*>(loaded);
  return node ? node->Get<T>() : nullptr;
}

// Everything in the asset folder, by path without extension. Each file is read once. A YAML file is a
// table when it has a `type`, and otherwise a template: a node outside the scene, there to be cloned.
class Resources {
 public:
  // Null when there is no such resource; a faulty one throws a ContentError.
  Object* Load(std::string_view path);
  // The paths of the resources below a folder ("" for all), sorted.
  std::vector<std::string> List(std::string_view folder) const;

  // A template's file, parsed; null when there is none.
  const Value* TemplateSource(const std::string& path);
  // The table or template that a document describes.
  Object& Build(const Value& document, const std::string& path);

 private:
  Object* LoadFile(const std::string& path);
  Asset* LoadPart(std::string_view path);
  Asset& Adopt(std::unique_ptr<Asset> asset, const std::string& path);

  std::map<std::string, Ref<Object>, std::less<>> loaded;
  std::map<std::string, std::shared_ptr<Value>> sources;
  std::vector<std::unique_ptr<Asset>> assets;
};

inline Resources& TheResources() { return WorldLocal<Resources>(); }

// Null when there is no such resource, or it is no T.
template <class T>
T* LoadResource(std::string_view path) {
  return AssetAs<T>(TheResources().Load(path));
}

// A load spread over frames: a routine can `co_yield request`. Our files are small enough to read within
// a frame, so the work is simply put off until the next one.
class LoadRequest {
 public:
  explicit LoadRequest(std::string path);

  bool IsDone() const;
  float Progress() const { return IsDone() ? 1 : 0; }
  // Null until it is done; then as Resources::Load.
  Object* Result() const;

  operator Wait() const { return NextFrame(); }

 protected:
  std::string path;

 private:
  int64_t startFrame;
};
