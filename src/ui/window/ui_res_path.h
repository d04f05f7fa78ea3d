// Where each window class finds its template. The classes register themselves, so the window manager
// knows none of them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

// A window class, as `&typeid(Panel_Game)`.
using WindowClass = const std::type_info*;

struct UIResourceDefine {
  static constexpr bool usePathAttribute = true;
  // A root canvas with one of these tags may not become the UI root.
  static constexpr std::array<std::string_view, 0> excludeTagsForUIRoot{};
  static constexpr std::string_view uiRootTemplatePath = "UI/Prefabs/Common/UI Root";
};

struct UIResPathAttribute {
  WindowClass type;
  std::string_view path;
};

struct KX_UIAttrHelper {
  static bool Register(UIResPathAttribute attribute);
  static const std::vector<UIResPathAttribute>& All();
  // Empty for a class that has none.
  static std::string_view GetResourcePathFromAttribute(WindowClass type);
  // Null for an unknown name.
  static WindowClass FindWindowClass(std::string_view className);
};

// Takes the place of REGISTER_COMPONENT for a window.
#define REGISTER_WINDOW(Type, templatePath) \
  REGISTER_COMPONENT(Type);                 \
  [[maybe_unused]] static const bool kHasPath##Type = KX_UIAttrHelper::Register({&typeid(Type), templatePath})
