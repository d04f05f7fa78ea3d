/*
 * Keeps one list of window classes and their template paths, filled by static registrations and
 * searched from the front. The list is a function-local static, so it exists at the first
 * registration, whichever source is initialised first.
 */
#include "ui/window/ui_res_path.h"

#include <algorithm>

namespace {

// Filled before main, and constant from then on.
std::vector<UIResPathAttribute>& Attributes() {
  static std::vector<UIResPathAttribute> attributes;
  return attributes;
}

}  // namespace

bool KX_UIAttrHelper::Register(UIResPathAttribute attribute) {
  Attributes().push_back(attribute);
  return true;
}

const std::vector<UIResPathAttribute>& KX_UIAttrHelper::All() { return Attributes(); }

std::string_view KX_UIAttrHelper::GetResourcePathFromAttribute(WindowClass type) {
  // Compares the type_info objects, not their addresses, because one type may have more than one.
  // `type` must not be null once the list has entries.
  const auto found = std::ranges::find_if(All(), [&](const auto& entry) { return *entry.type == *type; });
  return found == All().end() ? std::string_view() : found->path;
}

WindowClass KX_UIAttrHelper::FindWindowClass(std::string_view className) {
  const auto found =
      std::ranges::find_if(All(), [&](const auto& entry) { return ClassName(*entry.type) == className; });
  return found == All().end() ? nullptr : found->type;
}
