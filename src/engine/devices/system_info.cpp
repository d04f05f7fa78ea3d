#include "engine/devices/system_info.h"

std::string ApplicationVersion() { return APPLICATION_VERSION; }
