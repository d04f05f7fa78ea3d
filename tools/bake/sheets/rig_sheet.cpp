/*
 * Draws a rig's clips as rows of poses. LoadRig reads the rig, Figure rasterises the sprites that
 * its bones use, and DrawRigSheet computes the poses of each chosen clip. The cells call Figure
 * only later, inside DrawSheet, so the figure must outlive that call.
 */
#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>

#include "bake/sheets/sheet_layout.h"
#include "engine/animation/pose.h"

namespace {

RigFile LoadRig(const Path& content, const std::string& rig) {
  const auto read = [&](const std::string& path) -> std::optional<Value> {
    // Rigs/Hero becomes rigs/Hero.yaml below the content folder. A missing file gives no value
    // here; LoadRig turns that into an error for the rig itself.
    const Path file = content / "rigs" / (Path(path).lexically_relative("Rigs") += ".yaml");
    if (!exists(file)) return std::nullopt;
    return Value::Parse(ReadWholeFile(file), file.string());
  };
  const std::optional<Value> document = read(rig);
  if (!document) throw std::runtime_error("there is no rig '" + rig + "'");
  return RigFile::Read(*document, read);
}

Bitmap Tinted(Bitmap bitmap, Color tint) {
  const float alpha = Clamp01(tint.a);
  const float factors[] = {Clamp01(tint.b) * alpha, Clamp01(tint.g) * alpha, Clamp01(tint.r) * alpha, alpha};
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      uint32_t tinted = 0;
      for (int byte = 0; byte < 4; ++byte) {
        tinted |= uint32_t(float(bitmap.At(x, y) >> 8 * byte & 255) * factors[byte]) << 8 * byte;
      }
      bitmap.At(x, y) = tinted;
    }
  }
  return bitmap;
}

// A rig with its sprites. It faces the way that it was drawn, mirrored or not.
class Figure {
 public:
  Figure(const Path& content, const RigFile& rig)
      : sprites(RasteriseAtlas(content, rig.atlas.Text(), [&](const std::string& name) {
          return std::ranges::any_of(
              rig.bones, [&](const auto& bone) { return bone.sprite && bone.sprite->Text() == name; });
        })) {
    // Parts follow the order of the bones, so the sprite of a later bone is painted over that of
    // an earlier one.
    for (size_t index = 0; index < rig.bones.size(); ++index) {
      const RigFile::Bone& bone = rig.bones[index];
      if (!bone.sprite) continue;
      const auto sprite = std::ranges::find(sprites, bone.sprite->Text(), &SpriteImage::name);
      if (sprite == sprites.end()) bone.sprite->Fail("there is no such sprite");
      parts.push_back({index, &*sprite});
    }
  }

  // The box starts as the point 0, 0 and only grows, so it holds the pivot even when no part is
  // visible.
  SvgBox BoxAround(const std::vector<Pose>& poses) const {
    Vec2 low(0), high(0);
    for (const Pose& pose : poses) {
      for (const auto& [bone, sprite] : parts) {
        if (pose[bone].tint.a <= 0) continue;
        const auto [left, top, width, height] = sprite->box;
        for (int corner = 0; corner < 4; ++corner) {
          // The low bit of corner picks right over left, the next bit bottom over top. All four
          // corners count, because a turned sprite can reach out with any of them.
          const Vec2 point =
              pose[bone].matrix.Point({corner % 2 ? left + width : left, corner / 2 ? top + height : top});
          low = glm::min(low, point);
          high = glm::max(high, point);
        }
      }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  void Draw(cairo_t* painter, const Pose& pose) const {
    for (const auto& [bone, sprite] : parts) {
      const Affine& m = pose[bone].matrix;
      // cairo gives up for good on a matrix that it cannot invert.
      if (std::abs(m.x.x * m.y.y - m.x.y * m.y.x) < 1e-4f) continue;
      const cairo_matrix_t matrix{m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y};
      cairo_save(painter);
      cairo_transform(painter, &matrix);
      DrawSprite(painter, Tinted(sprite->bitmap, pose[bone].tint), sprite->box);
      cairo_restore(painter);
    }
  }

 private:
  struct Part {
    size_t bone;
    // Leads into sprites, which must not be resized or reordered once the constructor has filled
    // parts.
    const SpriteImage* sprite;
  };

  std::vector<SpriteImage> sprites;
  std::vector<Part> parts;
};

}  // namespace

Bitmap DrawRigSheet(const Path& content, const std::string& rigPath, const SheetOptions& options) {
  const RigFile rig = LoadRig(content, rigPath);
  const Figure figure(content, rig);

  std::vector<SheetCell> cells;
  for (const RigFile::Clip& clip : rig.clips) {
    if (clip.name.find(options.only) == std::string::npos) continue;
    std::vector<Pose> poses(clip.seconds > 0 ? options.frames : 1);
    // Shares run from 0 to 1 with both ends included: of 8 frames, the second is at 1/7 and is
    // labelled 0.14.
    const auto shareOf = [&](size_t frame) { return float(frame) / float(options.frames - 1); };
    for (size_t frame = 0; frame < poses.size(); ++frame) {
      const ClipMoment moment{&clip, shareOf(frame)};
      ComputePose(rig, {&moment, 1}, poses[frame]);
    }
    const SvgBox box = figure.BoxAround(poses);
    for (size_t frame = 0; frame < poses.size(); ++frame) {
      // The pose is copied into the cell because poses is gone by the time that DrawSheet calls
      // draw.
      cells.push_back(
          {.label = frame == 0 ? fmt::format("{}, {} s", clip.name, clip.seconds)
                               : fmt::format("{:.2f}", shareOf(frame)),
           .box = box,
           .startsRow = frame == 0,
           .draw = [&figure, pose = poses[frame]](cairo_t* painter) { figure.Draw(painter, pose); }});
    }
  }
  return DrawSheet(cells, options);
}
