/*
 * Stores the job records as JSON between bakes and condenses a list of files into a short hash.
 * The hash covers path, size and time of change, not the bytes, so comparing it stays cheap.
 */
#include "bake/core/ledger.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JobRecord, fingerprint, foundInputs, foundFingerprint, assets)

Ledger LoadLedger(const Path& file) {
  try {
    // A missing file gives the parser nothing to read, which throws just as damaged text does.
    return nlohmann::json::parse(std::ifstream(file)).get<Ledger>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

void SaveLedger(const Ledger& ledger, const Path& file) {
  WriteWholeFile(file, nlohmann::json(ledger).dump(1));
}

std::string Fingerprint(const Paths& files) {
  std::string facts;
  for (const Path& file : files) {
    // With an error code, a missing file yields fixed values instead of throwing, so its
    // disappearance changes the hash.
    std::error_code missing;
    facts += fmt::format("{} {} {}\n", file.string(), std::filesystem::file_size(file, missing),
                         std::filesystem::last_write_time(file, missing).time_since_epoch().count());
  }
  return fmt::format("{:x}", std::hash<std::string>()(facts));
}
