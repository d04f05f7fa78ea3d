#include "engine/animation/rig_file.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kDeepestExtension = 16;

template <typename Named>
int IndexOf(const std::vector<Named>& list, const std::string& name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? RigFile::kNone : int(found - list.begin());
}

// A place in a rig's YAML that reports its own faults.
struct Entry {
  std::string file;
  YAML::Node node;

  explicit operator bool() const { return node.IsDefined(); }
  Entry operator[](const std::string& key) const { return {file, node[key]}; }
  int Line() const { return node.Mark().line + 1; }

  [[noreturn]] void Fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", file, Line(), message));
  }

  std::string Text() const {
    if (!node.IsScalar()) Fail("expected a name");
    return node.Scalar();
  }

  template <typename T>
  T As(const char* expected) const {
    T value;
    if (!YAML::convert<T>::decode(node, value)) Fail(fmt::format("expected {}", expected));
    return value;
  }
  float Number() const { return As<float>("a number"); }

  std::vector<Entry> Items() const {
    if (!node.IsSequence()) Fail("expected a list");
    std::vector<Entry> items;
    for (const YAML::Node& item : node) items.push_back({file, item});
    return items;
  }

  std::vector<float> Numbers(size_t count) const {
    std::vector<float> numbers;
    for (const Entry& item : Items()) numbers.push_back(item.Number());
    if (numbers.size() != count) Fail(fmt::format("expected {} numbers", count));
    return numbers;
  }

  // The keys and values of a map; none if it is left out.
  std::vector<std::pair<Entry, Entry>> Members() const {
    std::vector<std::pair<Entry, Entry>> members;
    if (!*this) return members;
    if (!node.IsMap()) Fail("expected a map");
    for (const auto& member : node) members.push_back({{file, member.first}, {file, member.second}});
    return members;
  }

  void AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
      if (std::ranges::count(keys, key.Text()) == 0) key.Fail("unknown key '" + key.Text() + "'");
    }
  }
};

Entry Parse(const RigFile::Source& source) {
  try {
    const Entry root{source.file, YAML::Load(source.text)};
    root.AllowOnly({"extends", "atlas", "mirrored", "bones", "clips"});
    return root;
  } catch (const YAML::ParserException& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", source.file, error.mark.line + 1, error.msg));
  }
}

// The rig's own file, then the one that it extends, and so on.
std::vector<Entry> ReadLineage(const std::string& path, const RigFile::Reader& read) {
  const auto own = read(path);
  if (!own) throw std::runtime_error("there is no rig '" + path + "'");
  std::vector<Entry> lineage{Parse(*own)};
  while (const Entry extends = lineage.back()["extends"]) {
    const auto base = read(extends.Text());
    if (!base) extends.Fail("there is no rig '" + extends.Text() + "'");
    if (lineage.size() > kDeepestExtension) extends.Fail("the rig extends itself");
    lineage.push_back(Parse(*base));
  }
  return lineage;
}

RigFile::Bone ReadBone(const Entry& name, const Entry& entry) {
  entry.AllowOnly({"parent", "pivot", "sprite", "alpha"});
  RigFile::Bone bone{.name = name.Text(), .line = name.Line()};
  if (const Entry sprite = entry["sprite"]) bone.sprite = sprite.Text();
  if (const Entry alpha = entry["alpha"]) bone.alpha = alpha.Number();
  if (const Entry pivot = entry["pivot"]) {
    const std::vector<float> point = pivot.Numbers(2);
    bone.pivot = {point[0], point[1]};
  }
  return bone;
}

void ReadBones(const Entry& entry, RigFile& rig) {
  const auto members = entry.Members();
  if (members.size() > RigFile::kMaxBones) entry.Fail(fmt::format("more than {} bones", RigFile::kMaxBones));
  for (const auto& [name, bone] : members) rig.bones.push_back(ReadBone(name, bone));

  const int count = int(members.size());
  for (int index = 0; index < count; ++index) {
    const Entry parent = members[index].second["parent"];
    if (!parent) continue;
    rig.bones[index].parent = IndexOf(rig.bones, parent.Text());
    if (rig.bones[index].parent == RigFile::kNone) parent.Fail("there is no bone '" + parent.Text() + "'");
  }

  std::vector<int> depths(count);
  for (int index = 0; index < count; ++index) {
    for (int above = rig.bones[index].parent; above != RigFile::kNone; above = rig.bones[above].parent) {
      if (++depths[index] > count) members[index].first.Fail("the bone's parents form a circle");
    }
    rig.parentsFirst.push_back(index);
  }
  std::ranges::stable_sort(rig.parentsFirst, {}, [&](int bone) { return depths[bone]; });
}

KeyEase ReadEase(const Entry& entry) {
  if (!entry || entry.Text() == "smooth") return KeyEase::Smooth;
  if (entry.Text() == "linear") return KeyEase::Linear;
  if (entry.Text() == "step") return KeyEase::Step;
  entry.Fail("expected smooth, linear or step");
}

KeyCurve ReadCurve(const Entry& entry, int valueCount, KeyEase ease) {
  if (!entry) return {};
  std::vector<KeyCurve::Key> keys;
  for (const Entry& item : entry.Items()) {
    const std::vector<float> numbers = item.Numbers(1 + valueCount);
    KeyCurve::Key key{.share = numbers[0]};
    for (int axis = 0; axis < valueCount; ++axis) key.value[axis] = numbers[1 + axis];
    if (key.share < 0 || key.share > 1 || (!keys.empty() && key.share <= keys.back().share)) {
      item.Fail("the keys must rise within 0 to 1");
    }
    keys.push_back(key);
  }
  return {std::move(keys), ease};
}

RigFile::Motion ReadMotion(const Entry& entry, int bone) {
  entry.AllowOnly({"rotate", "move", "scale", "alpha", "tint", "ease"});
  const KeyEase ease = ReadEase(entry["ease"]);
  return {.bone = bone,
          .rotate = ReadCurve(entry["rotate"], 1, ease),
          .move = ReadCurve(entry["move"], 2, ease),
          .scale = ReadCurve(entry["scale"], 2, ease),
          .alpha = ReadCurve(entry["alpha"], 1, ease),
          .tint = ReadCurve(entry["tint"], 3, ease)};
}

RigFile::Clip ReadClip(const Entry& name, const Entry& entry, const RigFile& rig) {
  entry.AllowOnly({"seconds", "next", "bones"});
  if (!entry["seconds"] || entry["seconds"].Number() < 0) name.Fail("a clip needs its seconds, 0 or more");
  RigFile::Clip clip{.name = name.Text(), .seconds = entry["seconds"].Number()};
  for (const auto& [boneName, motion] : entry["bones"].Members()) {
    const int bone = IndexOf(rig.bones, boneName.Text());
    if (bone != RigFile::kNone) {
      clip.motions.push_back(ReadMotion(motion, bone));
    } else if (entry.file == rig.file) {
      boneName.Fail("there is no bone '" + boneName.Text() + "'");
    }
  }
  return clip;
}

void ReadClips(const std::vector<Entry>& lineage, RigFile& rig) {
  std::vector<Entry> followers;
  for (const Entry& document : lineage) {
    for (const auto& [name, clip] : document["clips"].Members()) {
      if (IndexOf(rig.clips, name.Text()) != RigFile::kNone) continue;
      rig.clips.push_back(ReadClip(name, clip, rig));
      followers.push_back(clip["next"]);
    }
  }
  for (size_t index = 0; index < followers.size(); ++index) {
    const Entry& next = followers[index];
    if (!next) continue;
    rig.clips[index].next = IndexOf(rig.clips, next.Text());
    if (rig.clips[index].next == RigFile::kNone) next.Fail("there is no clip '" + next.Text() + "'");
  }
}

}  // namespace

RigFile RigFile::Load(const std::string& path, const Reader& read) {
  const std::vector<Entry> lineage = ReadLineage(path, read);
  const Entry& own = lineage.front();
  if (!own["atlas"]) own.Fail("a rig needs an atlas");

  RigFile rig{.file = own.file, .atlas = own["atlas"].Text()};
  if (const Entry mirrored = own["mirrored"]) rig.mirrored = mirrored.As<bool>("true or false");
  ReadBones(own["bones"], rig);
  ReadClips(lineage, rig);
  return rig;
}
