/*
 * Loads a rig, turns its bones with sprites into parts and samples every clip into one table of
 * placed parts. The sprites must be found first, because each frame in the table is as long as the
 * list of parts. Drawing one layer looks up the nearest frame, while several layers are posed
 * afresh; both end in the same loop over the parts.
 */
#include "engine/animation/rig.h"

#include "engine/assets/resources.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/sprite.h"

REGISTER_ASSET(Rig, "Rigs/", ".yaml");

namespace {

// A frame of 1/60 s is a whole number of samples both at a clip's own speed and at 2.5 times that.
constexpr float kSamplesPerSecond = 120;
constexpr Rect kUnitSquare{{0, 0}, {1, 1}};

Rgba8 Modulate(Rgba8 color, Rgba8 by) {
  // Adding 255 before the shift keeps full values exact: 255 by 255 gives 65280 >> 8 = 255, and 0
  // stays 0.
  const auto scale = [](int a, int b) { return static_cast<uint8_t>((a * b + 255) >> 8); };
  return {scale(color.r, by.r), scale(color.g, by.g), scale(color.b, by.b), scale(color.a, by.a)};
}

}  // namespace

std::unique_ptr<Rig> Rig::Load(const AssetFile& file) {
  const auto readBase = [](const std::string& path) -> std::optional<Value> {
    const Value* document = TheResources().TemplateSource(path);
    return document ? std::optional(*document) : std::nullopt;
  };
  return std::make_unique<Rig>(RigFile::Read(file.ReadYaml(), readBase));
}

Rig::Rig(RigFile authored) : file(std::move(authored)) {
  FindSprites();
  SampleClips();
}

const Rig::Clip* Rig::FindClip(std::string_view clipName) const {
  const auto found = std::ranges::find(file.clips, clipName, &Clip::name);
  return found == file.clips.end() ? nullptr : &*found;
}

const Rig::Clip* Rig::ClipAfter(const Clip& clip) const {
  return clip.next == RigFile::kNone ? nullptr : &file.clips[clip.next];
}

void Rig::FindSprites() {
  for (int bone = 0; bone < std::ssize(file.bones); ++bone) {
    const std::optional<Value>& spriteName = file.bones[bone].sprite;
    if (!spriteName) continue;
    const std::string path = file.atlas.Text() + '/' + spriteName->Text();
    const Sprite* sprite = LoadResource<Sprite>(path);
    if (!sprite) spriteName->Fail("there is no sprite '" + path + "'");
    // Parts keep the order of the bones, which is the order of drawing.
    parts.push_back({bone, sprite->texture, sprite->box, sprite->uv});
  }
}

void Rig::SampleClips() {
  const auto addFrame = [&](std::span<const ClipMoment> layers) {
    const size_t first = samples.size();
    samples.resize(first + parts.size());
    Place(layers, samples.data() + first);
  };
  // The pose without layers sits at index 0, where Draw looks when no clip is given.
  addFrame({});
  for (const Clip& clip : file.clips) {
    // At least one step, so that a clip of 0 seconds does not divide by zero below. Half a second
    // gives 60 steps and thus 61 frames, both ends included.
    const int lastFrame = std::max(1, static_cast<int>(std::lround(clip.seconds * kSamplesPerSecond)));
    sampledClips.push_back({samples.size(), lastFrame});
    for (int frame = 0; frame <= lastFrame; ++frame) {
      const ClipMoment moment{&clip, static_cast<float>(frame) / static_cast<float>(lastFrame)};
      addFrame({&moment, 1});
    }
  }

  for (const auto& [quad, color] : samples) {
    if (color.a > 0) bounds = Union(bounds, BoundsOf(kUnitSquare, quad));
  }
}

void Rig::Place(std::span<const ClipMoment> layers, PlacedPart* placed) const {
  Pose pose;
  ComputePose(file, layers, pose);
  const float unit = 1 / Sprite::kPixelsPerUnit;
  // Turns y up and, for a mirrored rig, flips x as well.
  const Affine svgToRig{{file.mirrored ? -unit : unit, 0}, {0, -unit}};
  for (const Part& part : parts) {
    const Affine squareToSvg{
        {part.box.Size().x, 0}, {0, -part.box.Size().y}, {part.box.min.x, -part.box.min.y}};
    *placed++ = {svgToRig * pose[part.bone].matrix * squareToSvg, Premultiply(pose[part.bone].tint)};
  }
}

void Rig::Draw(DrawList& list, std::span<const ClipMoment> layers, const Affine& matrix, Color tint,
               const Material* material) const {
  if (layers.size() > 1) {
    PlacedPart placed[RigFile::kMaxBones];
    Place(layers, placed);
    return Emit(list, placed, matrix, tint, material);
  }

  size_t first = 0;
  if (!layers.empty()) {
    // The index comes from the clip's address, so the clip must be an element of this rig's own
    // list.
    const SampledClip& sampled = sampledClips[layers[0].clip - file.clips.data()];
    // Rounds to the nearest frame: a share of 0.26 over 60 steps is 15.6, so frame 16. A share
    // above 1 would read past the clip.
    const auto frame = static_cast<size_t>(layers[0].share * static_cast<float>(sampled.lastFrame) + 0.5f);
    first = sampled.first + frame * parts.size();
  }
  Emit(list, samples.data() + first, matrix, tint, material);
}

void Rig::Emit(DrawList& list, const PlacedPart* placed, const Affine& matrix, Color tint,
               const Material* material) const {
  const bool isTinted = tint != kWhite;
  const Rgba8 overall = isTinted ? Premultiply(tint) : Rgba8{};
  for (const Part& part : parts) {
    // Steps on before the test for invisible parts, so that colors and parts stay paired.
    const auto& [quad, color] = *placed++;
    if (color.a == 0) continue;
    list.Use(part.texture, material);
    list.AddRect(kUnitSquare, part.uv, matrix * quad, isTinted ? Modulate(color, overall) : color);
  }
}
