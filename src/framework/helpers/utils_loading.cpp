// The operations of Utils that load something.
#include <deque>

#include "engine/animation/rig.h"
#include "engine/animation/rig_player.h"
#include "engine/assets/resources.h"
#include "engine/graphics/material.h"
#include "engine/widgets/ui_image.h"
#include "framework/helpers/json_reader.h"
#include "framework/helpers/utils.h"

namespace {

constexpr std::string_view kMissing = "there is no such resource";

// Owns the copies to which drawables hold raw pointers. A deque leaves its elements in place when
// it grows at the end; a vector would move them and leave those pointers dangling.
struct MaterialCopies {
  std::deque<Material> all;
};

}  // namespace

void Utils::LoadImage(UIImage& image, std::string_view imgPath) {
  Sprite* sprite = LoadResource<Sprite>(imgPath);
  if (!sprite) return Log::Error("加载图片失败:{} / {}", imgPath, kMissing);
  image.sprite = sprite;
}

void Utils::LoadMesh(RigPlayer& renderer, std::string_view meshPath) {
  Rig* rig = LoadResource<Rig>(meshPath);
  if (!rig) return Log::Error("加载Mesh失败{}: {}", meshPath, kMissing);
  renderer.SetRig(*rig);
}

// Each successful call makes its own copy, even for the same path, so changing the values of one
// drawable's material leaves the shared original alone.
void Utils::LoadMaterial(Drawable& renderer, std::string_view materialPath) {
  const Material* original = LoadResource<Material>(materialPath);
  if (!original) return Log::Error("加载Material失败{}: {}", materialPath, kMissing);
  Material& copy = WorldLocal<MaterialCopies>().all.emplace_back(original->shader());
  // The cast assigns only the ShaderValues part; the constructor has already been given the
  // shader.
  static_cast<ShaderValues&>(copy) = *original;
  renderer.material = &copy;
}

JsonReader Utils::ReadJsonData(const std::string& jsonPath) { return JsonReader(jsonPath); }
