/*
 * Registers Skeleton as a component; its own methods are inline.
 */
#include "engine/animation/skeleton.h"

REGISTER_COMPONENT(Skeleton);
