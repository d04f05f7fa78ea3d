/*
 * Reads the command line, then either bakes the whole project or, when the sheet subcommand is
 * given, draws one contact sheet to a PNG file. Errors that RunPlan gathers are printed by
 * BakeAssets, while an exception on either path is caught in main; both end in a failing exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/core/runner.h"
#include "bake/sheets/sheet.h"
#include "bake/steps/steps.h"

namespace {

int BakeAssets(const Path& project, const Path& assets) {
  const BakeResult result = RunPlan(PlanEverything(project), assets, std::cout);
  for (const std::string& error : result.errors) std::cerr << error << '\n';
  return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int WriteSheet(const Path& content, const std::string& resource, const Path& picture,
               const SheetOptions& options) {
  const auto draw = resource.starts_with("Rigs/") ? DrawRigSheet : DrawAtlasSheet;
  WriteWholeFile(picture, draw(content, resource, options).ToPng());
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Bakes content/ into the assets that the game loads.");
  std::string project = PROJECT_FOLDER, assets = ASSET_FOLDER;
  app.add_option("--project", project, "The folder that holds content/")->check(CLI::ExistingDirectory);
  app.add_option("--assets", assets, "The folder to bake into");

  // With fallthrough, an option that the subcommand does not know goes to the app, so --project
  // may also follow the word sheet.
  CLI::App& sheet = *app.add_subcommand("sheet", "Draws a contact sheet of an atlas or a rig")->fallthrough();
  std::string resource, picture;
  SheetOptions options;
  sheet.add_option("resource", resource, "Such as Atlas/Actors or Rigs/Hero")->required();
  sheet.add_option("picture", picture, "The PNG file to write")->required();
  sheet.option_defaults()->always_capture_default();
  sheet.add_option("--ground", options.ground, "The colour behind the pictures");
  sheet.add_option("--scale", options.scale, "Pixels for each SVG pixel")->check(CLI::Range(0.01, 8.0));
  sheet.add_option("--width", options.width, "The width of the sheet")->check(CLI::Range(100, 16000));
  // DrawRigSheet divides by the number of frames less one, so 2 is the least that works.
  sheet.add_option("--frames", options.frames, "Pictures of each clip")->check(CLI::Range(2, 120));
  sheet.add_option("--only", options.only, "Only the sprites or clips whose names contain this");
  CLI11_PARSE(app, argc, argv);

  try {
    const Path root = std::filesystem::canonical(project);
    // The folder for assets need not exist yet, so it is made absolute, not canonical. Appending
    // an empty part and taking the parent drops a closing slash: in /work, out and out/ both
    // become /work/out.
    return sheet ? WriteSheet(root / "content", resource, picture, options)
                 : BakeAssets(root, (std::filesystem::absolute(assets) / "").parent_path());
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
