/*
 * Turns the sprites marked in SVG files into bitmaps. ReadArtFolder merges the files of a folder
 * into one list, and Rasterise renders such a list in parallel. A sprite with a box of its own is
 * drawn at exactly that size, while one without is drawn on a roomy canvas and trimmed to its ink.
 * Both ways go through Drawing, which wraps the markup in a document for librsvg, and failures
 * name the sprite's file and line.
 */
#include "bake/art/sprite_image.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "bake/art/atlas_packer.h"
#include "bake/core/parallel.h"

namespace {

// Clear texels kept around a trimmed sprite, so that its outline fades out inside its quad.
constexpr int kClearRim = 2;
// In texels, on each side of the estimated ink; later tries use 32, 128 and so on.
constexpr int kFirstMargin = 8;

// A sprite's markup as a document that maps `view` onto a picture of the given size.
class Drawing {
 public:
  Drawing(const SvgSprite& sprite, SvgBox view, int width, int height)
      : sprite(sprite), viewport{0, 0, double(width), double(height)} {
    // Width and height are rounded separately, so their ratio can differ a little from the view's.
    // Without preserveAspectRatio="none" the drawing would then be centred with a strip left over
    // instead of filling the picture.
    const std::string text =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                    R"(preserveAspectRatio="none">{}</svg>)",
                    width, height, view.left, view.top, view.width, view.height, sprite.markup);
    handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    ThrowOnError();
  }

  // Generous: it takes no notice of clipping.
  RsvgRectangle EstimateInk() {
    RsvgRectangle ink{}, outline{};
    rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &outline, &error);
    ThrowOnError();
    return ink;
  }

  Bitmap Render() {
    Bitmap bitmap(int(viewport.width), int(viewport.height));
    rsvg_handle_render_document(handle.get(), bitmap.Paint().get(), &viewport, &error);
    ThrowOnError();
    return bitmap;
  }

 private:
  void ThrowOnError() {
    if (!error) return;
    // The failure is built while the message still exists; g_clear_error then frees it and sets
    // the pointer back to null.
    const BakeError failure(sprite.file, sprite.line, error->message);
    g_clear_error(&error);
    throw failure;
  }

  // Only a reference, so the sprite must outlive the drawing.
  const SvgSprite& sprite;
  RsvgRectangle viewport;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
  // GLib expects this to be null on entry to a call, so each call is followed by ThrowOnError.
  GError* error = nullptr;
};

TexelRect Grown(TexelRect rect, int margin) {
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

// From texels to SVG pixels: at a density of 2, 64 texels are 32 pixels.
SvgBox ToBox(TexelRect rect, float density) {
  return {rect.x / density, rect.y / density, rect.width / density, rect.height / density};
}

void RequireFit(const SvgSprite& sprite, int width, int height, int limit = kLargestSprite) {
  if (std::max(width, height) <= limit) return;
  throw BakeError(sprite.file, sprite.line,
                  fmt::format("'{}' is {} x {} texels, more than a page holds", sprite.name, width, height));
}

SpriteImage RenderBoxed(const SvgSprite& sprite) {
  // At least one texel, since a box 0.3 wide at a density of 1 would round to an empty picture.
  const int width = std::max(1, int(std::lround(sprite.box.width * sprite.density)));
  const int height = std::max(1, int(std::lround(sprite.box.height * sprite.density)));
  RequireFit(sprite, width, height);
  return {sprite.name, Drawing(sprite, sprite.box, width, height).Render(), sprite.box, sprite.slice};
}

SpriteImage RenderTrimmed(const SvgSprite& sprite) {
  // Nothing is painted at this size. The probe only fixes the scale and puts the pivot at 0, 0, so
  // the estimate comes out in texels from the pivot and can be negative.
  const TexelRect probe{0, 0, kLargestSprite, kLargestSprite};
  const RsvgRectangle estimate =
      Drawing(sprite, ToBox(probe, sprite.density), probe.width, probe.height).EstimateInk();
  const TexelRect expected{int(estimate.x), int(estimate.y), int(estimate.width), int(estimate.height)};

  // Blurs and markers reach past the estimate, so the canvas grows until the ink is clear of its edge.
  for (int margin = kFirstMargin;; margin *= 4) {
    const TexelRect canvas = Grown(expected, margin);
    // This also ends the loop for ink that touches the edge of every canvas. The limit is doubled
    // because the canvas includes margins that are cut off later; the trimmed size is held to the
    // real limit below.
    RequireFit(sprite, canvas.width, canvas.height, 2 * kLargestSprite);
    const Bitmap bitmap =
        Drawing(sprite, ToBox(canvas, sprite.density), canvas.width, canvas.height).Render();
    const TexelRect ink = bitmap.Ink();
    // Must come before the edge test: empty ink lies at 0, 0 and would pass for ink that touches
    // the edge.
    if (ink.width == 0) throw BakeError(sprite.file, sprite.line, "'" + sprite.name + "' draws nothing");
    if (ink.x == 0 || ink.y == 0 || ink.x + ink.width == canvas.width ||
        ink.y + ink.height == canvas.height) {
      continue;
    }

    // The ink may be only one texel from the canvas edge, so the rim can reach beyond it. Cut then
    // repeats edge texels, which are clear at this point.
    const TexelRect kept = Grown(ink, kClearRim);
    RequireFit(sprite, kept.width, kept.height);
    // `kept` counts from the canvas and the canvas from the pivot: -40 and 6 make -34, which is
    // -17 SVG pixels at a density of 2.
    const TexelRect fromPivot{canvas.x + kept.x, canvas.y + kept.y, kept.width, kept.height};
    return {sprite.name, bitmap.Cut(kept), ToBox(fromPivot, sprite.density), sprite.slice};
  }
}

SpriteImage Render(const SvgSprite& sprite) {
  SpriteImage image = sprite.box.width > 0 ? RenderBoxed(sprite) : RenderTrimmed(sprite);
  const auto [left, top, right, bottom] = sprite.slice;
  // Borders are in the units of the box, not in texels. Borders of 12 and 10 do not fit into a
  // width of 20, whatever the density.
  if (std::ranges::min(sprite.slice) < 0 || left + right > image.box.width ||
      top + bottom > image.box.height) {
    throw BakeError(sprite.file, sprite.line, "the borders of data-slice do not fit into the sprite");
  }
  return image;
}

}  // namespace

SvgFile ReadArtFolder(const Path& folder) {
  SvgFile all;
  for (const Path& path : FilesBelow(folder, ".svg")) {
    SvgFile file = ReadSvgFile(path);
    all.includes.insert(all.includes.end(), file.includes.begin(), file.includes.end());
    for (SvgSprite& sprite : file.sprites) {
      // Searches everything gathered so far, so it also catches a name used twice within one file.
      const auto twin = std::ranges::find(all.sprites, sprite.name, &SvgSprite::name);
      if (twin != all.sprites.end()) {
        throw BakeError(path, sprite.line,
                        fmt::format("the sprite '{}' is also at {}:{}", sprite.name,
                                    twin->file.filename().string(), twin->line));
      }
      all.sprites.push_back(std::move(sprite));
    }
  }
  return all;
}

std::vector<SpriteImage> Rasterise(const std::vector<SvgSprite>& sprites) {
  std::vector<SpriteImage> images(sprites.size());
  // Each job writes only its own element of a vector that is already full size, so no lock is
  // needed and the order is kept.
  ForEachInParallel(sprites.size(), [&](size_t index) { images[index] = Render(sprites[index]); });
  return images;
}
