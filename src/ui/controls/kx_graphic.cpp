/*
 * Registers KXGraphic as a component; its one setting is made in its constructor.
 */
#include "ui/controls/kx_graphic.h"

REGISTER_COMPONENT(KXGraphic);
