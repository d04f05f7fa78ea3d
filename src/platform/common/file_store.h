#pragma once

#include <string>

#include "engine/devices/key_value_store.h"

// One file for each key. A write goes to a draft of its own, is flushed to the disk and only then renamed
// over the old one, so a crash or a full disk at any moment leaves one whole value, and two writes that
// overlap leave one of the two.
class FileStore : public KeyValueStore {
 public:
  explicit FileStore(std::string folder) : folder(std::move(folder)) {}

  bool Has(std::string_view key) const override;
  std::optional<std::string> Read(std::string_view key) const override;
  bool Write(std::string_view key, std::string_view value) override;

  // Removes the drafts that a crash left behind. Only while no other process writes to the folder.
  void RemoveDrafts() const;

 protected:
  // The steps of a write, each false or negative on failure. Tests make them fail. `Open` makes a new
  // file from `path`, a name ending in six X that it replaces with a name that no other file has.
  virtual int Open(std::string& path);
  virtual bool Fill(int file, std::string_view bytes);
  virtual bool Flush(int file);
  virtual bool Rename(const std::string& from, const std::string& to);

 private:
  // Nothing for a key that could reach outside the folder.
  std::optional<std::string> PathOf(std::string_view key) const;

  std::string folder;
};
