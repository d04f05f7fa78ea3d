/*
 * Makes the component's node persistent as soon as the component is created.
 */
#include "framework/core/keep_don_not_destry.h"

#include "engine/scene/node.h"

REGISTER_COMPONENT(KeepDonNotDestry);

void KeepDonNotDestry::Created() { node().MakePersistent(); }
