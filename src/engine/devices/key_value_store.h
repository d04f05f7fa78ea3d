#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts that outlast the process. Keys hold letters, digits, '_', '-' and '.'.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool Has(std::string_view key) const = 0;
  // Nothing when the key is absent or its value cannot be read.
  virtual std::optional<std::string> Read(std::string_view key) const = 0;
  // All or nothing: after a failure the old value is still whole.
  [[nodiscard]] virtual bool Write(std::string_view key, std::string_view value) = 0;
};
