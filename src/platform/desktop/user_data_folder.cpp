#include "platform/desktop/user_data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/errors.h"

namespace {

constexpr std::string_view kGameFolder = "Outnumbered";

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The home folder that the system has for the user, for when HOME says nothing useful.
std::string HomeOfUser() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
  return found && found->pw_dir ? found->pw_dir : "";
}

// Folders that are made for the game's data are the user's alone, as the XDG rules ask.
bool MakeFolders(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  std::error_code error;
  return std::filesystem::is_directory(folder, error);
}

}  // namespace

std::optional<std::string> DataFolderBelow(std::string_view dataHome, std::string_view home) {
  using std::filesystem::path;
  if (dataHome.starts_with('/')) return (path(dataHome) / kGameFolder).lexically_normal();
  if (home.starts_with('/')) return (path(home) / ".local/share" / kGameFolder).lexically_normal();
  return std::nullopt;
}

std::string UserDataFolder() {
  std::optional<std::string> folder = DataFolderBelow(Variable("XDG_DATA_HOME"), Variable("HOME"));
  if (!folder) folder = DataFolderBelow("", HomeOfUser());
  if (!folder)
    throw FatalError("There is no folder to save the game in: neither XDG_DATA_HOME nor HOME names one.");
  if (!MakeFolders(*folder)) throw FatalError("There is no folder to save the game in: " + *folder + ".");
  return *folder;
}
