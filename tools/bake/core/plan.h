#pragma once

#include <functional>

#include "bake/core/files.h"

// Where a running job puts its results. What passes through here is remembered, so that the next bake
// knows what to keep and when to run the job again. Asset names are file paths below assets/.
class JobOutput {
 public:
  JobOutput(Path assetFolder, Path scratchFolder);
  JobOutput(const JobOutput&) = delete;
  JobOutput& operator=(const JobOutput&) = delete;
  ~JobOutput();

  void Write(const std::string& asset, std::string_view bytes);
  // For an asset that another program writes: claims it, makes its folder and returns its full path.
  Path Claim(const std::string& asset);
  // A path for an intermediate file, which is removed when the job ends.
  Path Scratch(const std::string& name);
  // Adds an input that only came to light while baking, such as an included file.
  void DependOn(const Path& file) { foundInputs.push_back(file); }

  const std::vector<std::string>& Assets() const { return assets; }
  const Paths& FoundInputs() const { return foundInputs; }

 private:
  Path assetFolder;
  Path scratchFolder;
  std::vector<std::string> assets;
  Paths foundInputs;
};

// One unit of baking. It runs, on any thread, when an input has changed or one of its assets is gone,
// and fails by throwing (a BakeError, where the content is at fault).
struct Job {
  std::string name;  // Unique; shown as progress.
  Paths inputs;
  std::function<void(JobOutput&)> run;
};

// The jobs of one bake. Steps fill it on every build, so they only list files and leave reading to jobs.
class Plan {
 public:
  explicit Plan(Path project) : project(std::move(project)) {}

  Path Content(const Path& relative) const { return project / "content" / relative; }
  Path Sources() const { return project / "src"; }

  // Makes the jobs added from now on depend on the code that bakes them: files or folders of the project.
  void BakedBy(std::initializer_list<const char*> sources);
  void Add(Job job);

  const std::vector<Job>& Jobs() const { return jobs; }

 private:
  Path project;
  Paths code;
  std::vector<Job> jobs;
};
