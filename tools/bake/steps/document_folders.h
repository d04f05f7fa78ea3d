#pragma once

#include <string_view>

// A folder of content/ whose files are copied, and where they go below assets/.
struct DocumentFolder {
  std::string_view source;
  std::string_view baked;
};

inline constexpr DocumentFolder kDocumentFolders[] = {
    {"config/", "Config/"}, {"rigs/", "Rigs/"}, {"templates/", ""}};
