/*
 * Builds the platform's locations for raw files and bundles, and cuts paths into file name and
 * extension. The folder functions return plain paths; MakeRawFilesPathForRequest puts the scheme
 * in front when a request is made.
 */
#include "framework/resources/resource_paths.h"

#include "engine/devices/devices.h"
#include "engine/devices/system_info.h"

namespace {

PlatformKind Platform() { return TheDevices().system->Details().platform; }

}  // namespace

std::string KXResDefine::RawFilesPath() {
  const std::string& application = TheDevices().assetFolder;
  if (Platform() == PlatformKind::IOS) return application + "/Raw/";
  if (Platform() == PlatformKind::Android) return application + "!/assets/";
  return application + "/";
}

std::string KXResDefine::AssetBundleDataPath() { return RawFilesPath() + ManifestBundleName() + "/"; }

std::string KXResDefine::ManifestBundleName() { return "AssetBundles"; }

std::string KXResDefine::MakeRawFilesPathForRequest(std::string_view path) {
  return (Platform() == PlatformKind::Android ? "jar:file://" : "file://") + std::string(path);
}

// Without a '/' the search gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string_view FileNameOf(std::string_view path) { return path.substr(path.find_last_of('/') + 1); }

std::string_view ExtensionOf(std::string_view path) {
  const std::string_view file = FileNameOf(path);
  const size_t dot = file.find_last_of('.');
  return dot == std::string_view::npos || file.ends_with('.') ? std::string_view() : file.substr(dot);
}

std::string WithoutExtension(std::string_view path) {
  const std::string_view extension = ExtensionOf(path);
  std::string bare(path);
  if (extension.empty()) return bare;
  for (size_t at = bare.find(extension); at != std::string::npos; at = bare.find(extension, at)) {
    bare.erase(at, extension.size());
  }
  return bare;
}
