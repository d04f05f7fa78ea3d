/*
 * Registers the event hub as a component type; its methods are defined inline.
 */
#include "framework/events/event_dispatcher.h"

REGISTER_COMPONENT(EventDispatcher);
