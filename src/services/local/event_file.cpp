/*
 * Appends each event to a file as one line of JSON with the time, the name and the parameters.
 * Append builds the line first, then cuts the file down if the line would take it past the
 * configured size, and only then writes.
 */
#include "services/local/event_file.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/devices/clock.h"
#include "engine/devices/devices.h"
#include "services/analytics/event_parameters.h"
#include "services/service_config.h"

namespace {

using Json = nlohmann::ordered_json;

struct ToJson {
  Json operator()(const OtherEventValue& value) const { return value.text; }
  Json operator()(const auto& value) const { return value; }
};

std::string LineFor(std::string_view event, const EventParameters& parameters) {
  Json values = Json::object();
  for (const auto& [key, value] : parameters) values[key] = std::visit(ToJson(), value);
  const Json record = {{"time", TheDevices().clock->UnixSeconds()}, {"event", event}, {"parameters", values}};
  // Invalid UTF-8 is replaced, where the default handler would throw. Line breaks inside strings
  // are escaped by the dump, so a record stays on one line.
  return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void KeepLastLines(const std::string& path, size_t mostBytes) {
  const std::string text = ReadFile(path).value_or("");
  if (text.size() <= mostBytes) return;
  // The search starts one byte before the part to keep, so a line that begins exactly there
  // survives whole. With 10 bytes and 4 to keep it starts at index 5; a line break there keeps
  // bytes 6 to 9.
  const size_t lineEnd = text.find('\n', text.size() - mostBytes - 1);
  // Opening the file this way empties it, so the text must have been read by now.
  std::ofstream file(path, std::ios::binary);
  if (lineEnd != std::string::npos) file << std::string_view(text).substr(lineEnd + 1);
}

}  // namespace

void EventFile::Append(std::string_view event, const EventParameters& parameters) {
  const std::string path = TheDevices().dataFolder + "/" + fileName;
  const std::string line = LineFor(event, parameters);
  const size_t mostBytes = ServiceConfig::Get().eventFileBytes;

  std::error_code error;
  const size_t size = std::filesystem::file_size(path, error);
  // A file that does not exist yet also ends up here, and its folder is made ready for the write
  // below.
  if (error) {
    std::filesystem::create_directories(TheDevices().dataFolder, error);
  } else if (size + line.size() > mostBytes) {
    KeepLastLines(path, mostBytes / 2);
  }

  std::ofstream file(path, std::ios::binary | std::ios::app);
  // The flush brings a disk error to light here instead of when the stream closes.
  if (!(file << line << std::flush) && !std::exchange(hasWarned, true)) {
    Log::Warning("Events cannot be written to {}", path);
  }
}
