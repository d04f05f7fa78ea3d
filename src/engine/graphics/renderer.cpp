/*
 * Turns the cameras and drawables in play into one draw list a frame, and has the device execute
 * it only when the picture may differ from the last. PrepareShots orders the cameras, FillQueues
 * sorts the drawables into the cameras' queues and the overlay queue, and Render flushes a
 * camera's queue into the list. The overlays and the gui follow in a last pass over the whole
 * screen. Each list outlives its frame by one, for DrawFrame to compare the next with.
 */
#include "engine/graphics/renderer.h"

#include "engine/core/errors.h"
#include "engine/core/prefetch.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/picture_changes.h"
#include "engine/gui/immediate_gui.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

ImageEffect* AsRunningEffect(const std::unique_ptr<Component>& component) {
  return component->IsInPlay() ? dynamic_cast<ImageEffect*>(component.get()) : nullptr;
}

}  // namespace

const DrawList& Renderer::BuildDrawList() {
  // The last list becomes `previous`, along with whether the device holds its picture. The new one
  // counts as unshown until DrawFrame says otherwise, so building a list without drawing it makes
  // the next DrawFrame execute.
  std::swap(list, previous);
  previousIsShown = std::exchange(listIsShown, false);
  list.Reset(ScreenSize(), &globals);
  for (Temporary& temporary : temporaries) temporary.taken = false;
  PrepareShots();
  FillQueues();
  for (const Shot& shot : shots) {
    if (shot.camera) Render(*shot.camera, shot.view);
  }
  list.BeginPass(nullptr, {{0, 0}, ScreenSize()});
  overlays.Flush(list);
  TheGui().Draw(list);
  for (const Shot& shot : shots) {
    if (shot.camera) Guarded(shot.camera->afterRender);
  }
  return list;
}

bool Renderer::DrawFrame(bool damaged) {
  GraphicsDevice& device = *TheDevices().graphics;
  BuildDrawList();
  const uint64_t changes = PictureChanges::Count();
  if (!damaged && previousIsShown && changes == shownChanges && !list.DrawsAside() && list.SameAs(previous)) {
    device.Idle();
    // This list equals the one on the device, so it counts as shown too; otherwise the next frame
    // could not be skipped.
    listIsShown = true;
    return false;
  }
  listIsShown = device.Execute(list);
  shownChanges = changes;
  return true;
}

RenderTexture& Renderer::TakeTemporary(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  auto found = std::ranges::find_if(temporaries, [&](const Temporary& spare) {
    return !spare.taken && spare.texture->width() == width && spare.texture->height() == height;
  });
  if (found == temporaries.end()) {
    // Entries may move as the vector grows, but the textures lie on the heap, so references handed
    // out earlier stay valid.
    found = temporaries.insert(found, {std::make_unique<RenderTexture>(width, height)});
  }
  found->taken = true;
  list.BeginPass(found->texture.get(), {{0, 0}, {1, 1}}, kClear);
  return *found->texture;
}

void Renderer::ReleaseTemporary(const RenderTexture& texture) {
  for (Temporary& temporary : temporaries) {
    if (temporary.texture.get() == &texture) temporary.taken = false;
  }
}

void Renderer::Add(Drawable& drawable) {
  if (drawable.listIndex >= 0) return;
  drawable.listIndex = static_cast<int>(drawables.size());
  drawables.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable) {
  const int index = std::exchange(drawable.listIndex, -1);
  if (index < 0) return;
  // The last drawable fills the gap: taking B out of A, B, C, D leaves A, D, C, and D's index
  // becomes 1.
  Drawable* last = drawables.back();
  drawables.pop_back();
  if (last == &drawable) return;
  drawables[index] = last;
  last->listIndex = index;
}

void Renderer::PrepareShots() {
  shots.clear();
  for (Camera* camera : cameras) {
    const auto deeper = [&](const Shot& shot) { return shot.camera->depth > camera->depth; };
    // Goes in before the first deeper shot, so equal depths keep the order in which the cameras
    // were added: depths 0, 5, 0 become 0, 0, 5.
    shots.insert(std::ranges::find_if(shots, deeper), {camera});
  }
  for (const Shot& shot : shots) {
    if (shot.camera) Guarded(shot.camera->beforeRender);
  }
  std::erase_if(shots, [](const Shot& shot) { return !shot.camera; });
  // The views are read only now, since beforeRender may have moved a camera.
  for (Shot& shot : shots) shot.view = shot.camera->View();
}

// One walk serves all cameras, because reaching thousands of scattered components is what costs. For
// the same reason each drawable (its first two lines, which hold what culling reads of a text), then its
// node, then the ancestors that reading its transform walks through, one generation after another, are
// fetched into the cache some steps ahead: a short text is culled quickly, so four steps were too few
// for its memory to come.
void Renderer::FillQueues() {
  // Each stage reads what the one before it fetched. Drawable 40 is fetched at step 8, its node at
  // 16, the parent at 24 and the grandparent at 32, and it is culled at step 40.
  constexpr size_t kStage = 8;
  const SortingLayers& layers = TheSortingLayers();
  const size_t count = drawables.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + 4 * kStage < count) PrefetchLines(drawables[i + 4 * kStage], 2);
    if (i + 3 * kStage < count) drawables[i + 3 * kStage]->node().Prefetch();
    if (i + 2 * kStage < count) {
      if (const Node* parent = drawables[i + 2 * kStage]->node().Parent()) parent->Prefetch();
    }
    if (i + kStage < count) {
      const Node* parent = drawables[i + kStage]->node().Parent();
      if (const Node* grandparent = parent ? parent->Parent() : nullptr) grandparent->Prefetch();
    }
    Drawable* drawable = drawables[i];
    if (drawable->isOverlay) {
      overlays.Add(*drawable, layers);
      continue;
    }
    for (const auto& [camera, view] : shots) {
      if (camera->layers.Has(drawable->node().layer) && drawable->Bounds().Overlaps(view)) {
        camera->queue.Add(*drawable, layers);
      }
    }
  }
}

void Renderer::Render(Camera& camera, const Rect& view) {
  const auto& components = camera.node().Components();
  const std::optional<Color> clear = camera.clears ? std::optional(camera.background) : std::nullopt;
  if (!camera.target && std::ranges::none_of(components, AsRunningEffect)) {
    list.BeginPass(nullptr, view, clear);
    camera.queue.Flush(list);
    return;
  }

  // Drawing aside first also lets the scene show the target's previous picture.
  const glm::ivec2 size = camera.PixelSize();
  RenderTexture* picture = &TakeTemporary(size.x, size.y);
  list.BeginPass(picture, view, clear);
  camera.queue.Flush(list);
  for (const auto& component : components) {
    if (ImageEffect* effect = AsRunningEffect(component)) {
      RenderTexture& result = TakeTemporary(size.x, size.y);
      Guarded([&] { effect->Apply(list, *picture, result); });
      // The result becomes the next effect's input and the old picture is free again, so a chain
      // of effects alternates between two textures, besides those that the effects take
      // themselves.
      ReleaseTemporary(*std::exchange(picture, &result));
    }
  }
  if (camera.target) list.BeginPass(camera.target.Get(), view, kClear);
  list.Blit(*picture, camera.target.Get());
  ReleaseTemporary(*picture);
}
