/*
 * Reads a rig's YAML into a RigFile and fails at the offending value when something is wrong.
 * Bones come first, since clips refer to them by index. Clips are then gathered from the document
 * and from those that it extends, nearest first. Names of parents and following clips become
 * indices only after the whole list has been read, so they may point forward.
 */
#include "engine/animation/rig_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace {

constexpr int kDeepestExtension = 16;

// Gives the first match, or kNone; callers decide whether a missing name is an error.
template <typename Named>
int IndexOf(const std::vector<Named>& list, const std::string& name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? RigFile::kNone : int(found - list.begin());
}

// Makes a misspelt key an error instead of a setting that is silently ignored.
void AllowOnly(const Value& map, std::initializer_list<std::string_view> keys) {
  for (const Value& entry : map.Entries()) {
    if (std::ranges::count(keys, entry.key) == 0) entry.Fail("unknown key '" + entry.key + "'");
  }
}

// Lets a section that is left out read as an empty one.
std::span<const Value> EntriesOf(const Value* map) { return map ? map->Entries() : std::span<const Value>(); }

const std::vector<Value>& Numbers(const Value& list, size_t count) {
  if (list.List().size() != count) list.Fail(fmt::format("expected {} numbers", count));
  return list.List();
}

// The rig's own document, then the one that it extends, and so on.
std::vector<Value> ReadLineage(const Value& document, const RigFile::Reader& readBase) {
  std::vector<Value> lineage{document};
  while (const Value* extends = lineage.back().Find("extends")) {
    std::optional<Value> base = readBase(extends->Text());
    // `extends` points into the last document of the list, so it must not be used after the push
    // below, which may move the documents.
    if (!base) extends->Fail("there is no rig '" + extends->Text() + "'");
    // Also stops a circle of rigs. Sixteen steps are allowed; at the seventeenth the list holds 17
    // documents and this fails.
    if (lineage.size() > kDeepestExtension) extends->Fail("the rig extends itself");
    lineage.push_back(std::move(*base));
  }
  return lineage;
}

RigFile::Bone ReadBone(const Value& source) {
  AllowOnly(source, {"parent", "pivot", "sprite", "alpha"});
  RigFile::Bone bone{.name = source.key};
  if (const Value* sprite = source.Find("sprite")) bone.sprite = *sprite;
  if (const Value* alpha = source.Find("alpha")) bone.alpha = float(alpha->Number());
  if (const Value* pivot = source.Find("pivot")) {
    const std::vector<Value>& point = Numbers(*pivot, 2);
    bone.pivot = {point[0].Number(), point[1].Number()};
  }
  return bone;
}

void ReadBones(std::span<const Value> sources, RigFile& rig) {
  const int count = int(sources.size());
  if (count > RigFile::kMaxBones) sources.back().Fail(fmt::format("more than {} bones", RigFile::kMaxBones));
  for (const Value& source : sources) rig.bones.push_back(ReadBone(source));

  // A second pass, so that a bone may name a parent listed after it.
  for (int index = 0; index < count; ++index) {
    const Value* parent = sources[index].Find("parent");
    if (!parent) continue;
    rig.bones[index].parent = IndexOf(rig.bones, parent->Text());
    if (rig.bones[index].parent == RigFile::kNone) parent->Fail("there is no bone '" + parent->Text() + "'");
  }

  std::vector<int> depths(count);
  for (int index = 0; index < count; ++index) {
    for (int above = rig.bones[index].parent; above != RigFile::kNone; above = rig.bones[above].parent) {
      // Without a circle a bone has fewer ancestors than there are bones, so counting past `count`
      // proves one and ends the walk.
      if (++depths[index] > count) sources[index].Fail("the bone's parents form a circle");
    }
    rig.parentsFirst.push_back(index);
  }
  // Fewer ancestors come first: depths 2, 0, 1 give the order 1, 2, 0. Bones of equal depth keep
  // their authored order.
  std::ranges::stable_sort(rig.parentsFirst, {}, [&](int bone) { return depths[bone]; });
}

KeyEase ReadEase(const Value* source) {
  if (!source || source->Text() == "smooth") return KeyEase::Smooth;
  if (source->Text() == "linear") return KeyEase::Linear;
  if (source->Text() == "step") return KeyEase::Step;
  source->Fail("expected smooth, linear or step");
}

KeyCurve ReadCurve(const Value* source, int valueCount, KeyEase ease) {
  if (!source) return {};
  std::vector<KeyCurve::Key> keys;
  for (const Value& item : source->List()) {
    const std::vector<Value>& numbers = Numbers(item, 1 + valueCount);
    KeyCurve::Key key{.share = float(numbers[0].Number())};
    for (int axis = 0; axis < valueCount; ++axis) key.value[axis] = float(numbers[1 + axis].Number());
    // Shares must rise strictly, so two keys at 0.5 are refused. The first key need not be at 0,
    // nor the last at 1.
    if (key.share < 0 || key.share > 1 || (!keys.empty() && key.share <= keys.back().share)) {
      item.Fail("the keys must rise within 0 to 1");
    }
    keys.push_back(key);
  }
  return {std::move(keys), ease};
}

RigFile::Motion ReadMotion(const Value& source, int bone) {
  AllowOnly(source, {"rotate", "move", "scale", "alpha", "tint", "ease"});
  // One ease serves all the curves of a motion.
  const KeyEase ease = ReadEase(source.Find("ease"));
  return {.bone = bone,
          .rotate = ReadCurve(source.Find("rotate"), 1, ease),
          .move = ReadCurve(source.Find("move"), 2, ease),
          .scale = ReadCurve(source.Find("scale"), 2, ease),
          .alpha = ReadCurve(source.Find("alpha"), 1, ease),
          .tint = ReadCurve(source.Find("tint"), 3, ease)};
}

RigFile::Clip ReadClip(const Value& source, const RigFile& rig, bool isInherited) {
  AllowOnly(source, {"seconds", "next", "bones"});
  RigFile::Clip clip{.name = source.key, .seconds = float(source.Require("seconds").Number())};
  if (clip.seconds < 0) source.Fail("a clip cannot last less than 0 seconds");
  for (const Value& motion : EntriesOf(source.Find("bones"))) {
    const int bone = IndexOf(rig.bones, motion.key);
    // An inherited clip may move bones that this rig lacks, and those motions are dropped. In the
    // rig's own clips such a name is an error.
    if (bone != RigFile::kNone) {
      clip.motions.push_back(ReadMotion(motion, bone));
    } else if (!isInherited) {
      motion.Fail("there is no bone '" + motion.key + "'");
    }
  }
  return clip;
}

void ReadClips(const std::vector<Value>& lineage, RigFile& rig) {
  std::vector<const Value*> followers;
  for (const Value& document : lineage) {
    for (const Value& source : EntriesOf(document.Find("clips"))) {
      // The nearest document wins: a clip of the rig's own hides an inherited one of the same
      // name.
      if (IndexOf(rig.clips, source.key) != RigFile::kNone) continue;
      rig.clips.push_back(ReadClip(source, rig, &document != &lineage.front()));
      // Pushed once for each clip kept, null included, so that both lists share their indices.
      followers.push_back(source.Find("next"));
    }
  }
  for (size_t index = 0; index < followers.size(); ++index) {
    const Value* next = followers[index];
    if (!next) continue;
    // Searches the merged list, so an inherited clip that leads to "idle" goes on to the rig's own
    // "idle" if it has one.
    rig.clips[index].next = IndexOf(rig.clips, next->Text());
    if (rig.clips[index].next == RigFile::kNone) next->Fail("there is no clip '" + next->Text() + "'");
  }
}

}  // namespace

RigFile RigFile::Read(const Value& document, const Reader& readBase) {
  AllowOnly(document, {"extends", "atlas", "mirrored", "bones", "clips"});
  RigFile rig{.atlas = document.Require("atlas")};
  if (const Value* mirrored = document.Find("mirrored")) rig.mirrored = mirrored->Bool();
  ReadBones(EntriesOf(document.Find("bones")), rig);
  // Extended documents contribute only clips; their atlas and bones are not used.
  ReadClips(ReadLineage(document, readBase), rig);
  return rig;
}
