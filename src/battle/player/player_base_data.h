#pragma once

#include "engine/scene/component.h"

// Marks the hero's node; it has no data or behaviour of its own.
class PlayerBaseData : public Component {};
