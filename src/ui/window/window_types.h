#pragma once

#include <functional>
#include <memory>

class KX_WindowParam;

// Usually null. It is shared because an animation holds on to it.
using WindowData = std::shared_ptr<KX_WindowParam>;
// May be empty wherever one is passed.
using UIAction = std::function<void()>;
