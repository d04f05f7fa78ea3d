/*
 * Collects the jobs of a bake and gives each running job a place for its results. The plan refuses
 * two jobs of the same name and adds the baking code to the inputs of each job, while JobOutput
 * notes the assets that a job claims and clears its scratch folder at the end.
 */
#include "bake/core/plan.h"

#include <algorithm>

JobOutput::JobOutput(Path assetFolder, Path scratchFolder)
    : assetFolder(std::move(assetFolder)), scratchFolder(std::move(scratchFolder)) {}

JobOutput::~JobOutput() {
  std::error_code ignored;
  // The error code keeps this from throwing out of a destructor.
  std::filesystem::remove_all(scratchFolder, ignored);
}

void JobOutput::Write(const std::string& asset, std::string_view bytes) {
  WriteWholeFile(Claim(asset), bytes);
}

Path JobOutput::Claim(const std::string& asset) {
  if (std::ranges::count(assets, asset) == 0) assets.push_back(asset);
  Path file = assetFolder / asset;
  std::filesystem::create_directories(file.parent_path());
  return file;
}

Path JobOutput::Scratch(const std::string& name) {
  std::filesystem::create_directories(scratchFolder);
  return scratchFolder / name;
}

void Plan::BakedBy(std::initializer_list<const char*> sources) {
  // Starts afresh, so a call replaces the code of the one before and leaves jobs already added
  // untouched.
  code.clear();
  for (const char* source : sources) {
    const Path path = project / source;
    const Paths files = std::filesystem::is_directory(path) ? FilesBelow(path) : Paths{path};
    code.insert(code.end(), files.begin(), files.end());
  }
}

void Plan::Add(Job job) {
  const auto twin = std::ranges::find(jobs, job.name, &Job::name);
  if (twin != jobs.end()) {
    // Must come before the code is appended below, so that the first input blamed is the job's
    // own.
    throw BakeError(job.inputs.empty() ? project : job.inputs.front(), 0,
                    "something else is also baked into " + job.name);
  }
  job.inputs.insert(job.inputs.end(), code.begin(), code.end());
  jobs.push_back(std::move(job));
}
