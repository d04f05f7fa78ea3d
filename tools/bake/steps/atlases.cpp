/*
 * Plans one job for each folder directly below content/art that holds SVG files at some depth. The
 * job reads the folder, rasterises and packs its sprites, and writes the .atlas description with a
 * PNG for each page.
 */
#include <set>

#include "bake/art/atlas_packer.h"
#include "bake/steps/steps.h"

namespace {

void BakeAtlas(const Path& folder, JobOutput& output) {
  const SvgFile art = ReadArtFolder(folder);
  // Which files the art includes is known only once it has been read, so they are added here and
  // not in the plan.
  for (const Path& include : art.includes) output.DependOn(include);

  const std::string name = folder.filename().string();
  const PackedAtlas atlas = PackAtlas(name, Rasterise(art.sprites));
  output.Write("Atlas/" + name + ".atlas", atlas.file.ToText());
  for (size_t page = 0; page < atlas.pages.size(); ++page) {
    output.Write("Atlas/" + atlas.file.pages[page].file, atlas.pages[page].ToPng());
  }
}

}  // namespace

void PlanAtlases(Plan& plan) {
  plan.BakedBy({"tools/bake/steps/atlases.cpp", "tools/bake/art", "src/engine/graphics/atlas_file.h",
                "src/engine/graphics/atlas_file.cpp"});
  const Path art = plan.Content("art");
  std::set<Path> names;
  for (const Path& file : FilesBelow(art, ".svg")) {
    if (file.parent_path() == art) throw BakeError(file, 0, "must lie in the folder of an atlas");
    // Actors/coin.svg and Actors/hero/arm.svg both give Actors, which the set keeps once.
    names.insert(*file.lexically_relative(art).begin());
  }
  for (const Path& name : names) {
    plan.Add({"Atlas/" + name.string(), FilesBelow(art / name, ".svg"),
              [folder = art / name](JobOutput& output) { BakeAtlas(folder, output); }});
  }
}
