#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/value.h"

// Assets shipped together outside the asset folder: a YAML file that maps names to tables, templates
// or plain texts.
class Bundle : public Asset {
 public:
  Bundle(std::string file, Value document) : file(std::move(file)), document(std::move(document)) {}

  // Null when the bundle has none of that name; a faulty one throws a ContentError.
  Object* Load(const std::string& assetName);

 private:
  std::string file;
  Value document;
  std::map<std::string, Ref<Object>> built;
  std::vector<std::unique_ptr<RawAsset>> texts;
};

// The table that lists every bundle with the bundles that it needs directly.
class BundleManifest : public Asset {
 public:
  void Describe(Fields& fields) override;

  std::vector<std::string> BundleNames() const;
  // Direct and indirect ones, each once.
  std::vector<std::string> AllDependenciesOf(const std::string& bundle) const;

 private:
  std::map<std::string, std::vector<std::string>> bundles;
};

// Reads the bundle at a "file://" address.
class BundleRequest : private LoadRequest {
 public:
  using LoadRequest::IsDone;
  using LoadRequest::LoadRequest;
  using LoadRequest::operator Wait;

  // Null until it is done, and when the file is missing or no bundle.
  Bundle* Result() const;
};
