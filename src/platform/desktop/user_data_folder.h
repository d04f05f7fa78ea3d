#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the game keeps this user's data by the XDG rules: `$XDG_DATA_HOME/Outnumbered`, or
// `$HOME/.local/share/Outnumbered`. A variable that is empty or relative counts as unset. Nothing when
// neither gives an absolute folder.
std::optional<std::string> DataFolderBelow(std::string_view dataHome, std::string_view home);

// That of the running user, made if need be. Throws a FatalError when there is none.
std::string UserDataFolder();
