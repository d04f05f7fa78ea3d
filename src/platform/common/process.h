#pragma once

#include <cstdint>
#include <string>

#include "engine/devices/system_info.h"

// The folder "assets" beside the running program.
std::string AssetFolderBesideProgram();

// The answers about our own process, which are the same with and without a window.
class ProcessInfo : public SystemInfo {
 public:
  int64_t ResidentBytes() const override;
  HeapUse Heap() const override;
  void TrimHeap() override;
};
