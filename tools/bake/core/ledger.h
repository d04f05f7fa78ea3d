#pragma once

#include <map>

#include "bake/core/files.h"

// What a job read and wrote the last time that it succeeded.
struct JobRecord {
  std::string fingerprint;  // Of the planned inputs.
  Paths foundInputs;
  std::string foundFingerprint;
  std::vector<std::string> assets;
};

// The records by job name, kept in a file between bakes.
using Ledger = std::map<std::string, JobRecord>;

// A missing or damaged file gives an empty ledger, so everything is baked again.
Ledger LoadLedger(const Path& file);
void SaveLedger(const Ledger& ledger, const Path& file);

// Changes when the list changes or one of its files is edited, added or removed.
std::string Fingerprint(const Paths& files);
