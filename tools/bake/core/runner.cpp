/*
 * Decides which jobs of a plan are out of date, runs those in parallel and then clears away what
 * no record stands for. The ledger links one bake to the next: records of current jobs are carried
 * over, those of finished jobs are added, and a failed job gets none. A failed job therefore loses
 * its old assets and is due again next time.
 */
#include "bake/core/runner.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <ostream>
#include <set>

#include "bake/core/ledger.h"
#include "bake/core/parallel.h"

namespace {

// Adds to the name itself, without a separator: "out/assets" becomes "out/assets.ledger", which
// lies next to the folder and so is not swept as a stale asset.
Path Beside(Path assetFolder, const char* suffix) { return assetFolder += suffix; }

// The found inputs come from the record, since only an earlier run can know them. Deleting an
// asset by hand is enough to make its job due.
bool IsCurrent(const Job& job, const JobRecord& record, const Path& assetFolder) {
  return record.fingerprint == Fingerprint(job.inputs) &&
         record.foundFingerprint == Fingerprint(record.foundInputs) &&
         std::ranges::all_of(record.assets, [&](const auto& asset) { return exists(assetFolder / asset); });
}

JobRecord Run(const Job& job, const Path& assetFolder, const Path& scratchFolder) {
  // Taken first, so that a file saved while the job runs is baked again next time.
  std::string fingerprint = Fingerprint(job.inputs);
  // Its destructor removes the scratch folder, also when the job throws.
  JobOutput output(assetFolder, scratchFolder);
  job.run(output);
  return {std::move(fingerprint), output.FoundInputs(), Fingerprint(output.FoundInputs()), output.Assets()};
}

// Deepest first, so that a folder whose only content was empty folders goes too. The top folder stays.
void RemoveEmptyFolders(const Path& top) {
  if (!is_directory(top)) return;
  Paths folders;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  // A folder sorts before what it contains, so the reverse order reaches "a/b" before "a".
  std::ranges::sort(folders, std::greater{});
  for (const Path& folder : folders) {
    if (is_empty(folder)) remove(folder);
  }
}

void RemoveStaleAssets(const Ledger& ledger, const Path& assetFolder) {
  std::set<Path> wanted;
  for (const auto& [name, record] : ledger) {
    for (const std::string& asset : record.assets) wanted.insert(assetFolder / asset);
  }
  for (const Path& file : FilesBelow(assetFolder)) {
    if (!wanted.contains(file)) remove(file);
  }
  RemoveEmptyFolders(assetFolder);
}

}  // namespace

BakeResult RunPlan(const Plan& plan, const Path& assetFolder, std::ostream& progress) {
  const Path ledgerFile = Beside(assetFolder, ".ledger");
  const Path scratchFolder = Beside(assetFolder, ".scratch");
  // Stale files are removed below, which must never happen to a folder of somebody's own.
  if (!exists(ledgerFile) && !FilesBelow(assetFolder).empty()) {
    throw BakeError(assetFolder, 0, "holds files that the bake did not make; remove it or choose another");
  }

  const Ledger previous = LoadLedger(ledgerFile);
  Ledger ledger;
  std::vector<const Job*> due;
  for (const Job& job : plan.Jobs()) {
    const auto record = previous.find(job.name);
    if (record != previous.end() && IsCurrent(job, record->second, assetFolder)) {
      // Carried over unchanged, which also keeps the job's assets from being removed as stale.
      ledger.insert(*record);
    } else {
      due.push_back(&job);
    }
  }
  // An interrupted bake must not leave records of files that it has begun to overwrite.
  if (!due.empty()) SaveLedger(ledger, ledgerFile);

  BakeResult result;
  std::mutex mutex;
  size_t started = 0;
  // The mutex guards the progress, the counter, the ledger and the result. The job itself runs
  // outside it, with a scratch folder numbered by its index, so jobs neither wait for nor
  // overwrite each other's scratch files.
  ForEachInParallel(due.size(), [&](size_t index) {
    const Job& job = *due[index];
    {
      std::lock_guard lock(mutex);
      progress << fmt::format("[{}/{}] Baking {}\n", ++started, due.size(), job.name) << std::flush;
    }
    try {
      JobRecord record = Run(job, assetFolder, scratchFolder / std::to_string(index));
      std::lock_guard lock(mutex);
      ledger[job.name] = std::move(record);
      ++result.baked;
    } catch (const std::exception& error) {
      std::lock_guard lock(mutex);
      result.errors.push_back(fmt::format("{} (baking {})", error.what(), job.name));
    }
  });
  // Jobs end in any order; sorting makes the report the same each time.
  std::ranges::sort(result.errors);

  remove_all(scratchFolder);
  RemoveStaleAssets(ledger, assetFolder);
  // With nothing due, the ledger holds only records from the previous one, so a different size
  // means that a job has left the plan.
  if (!due.empty() || ledger.size() != previous.size()) SaveLedger(ledger, ledgerFile);
  return result;
}
