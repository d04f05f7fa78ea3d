#include "framework/core/general_fsm.h"

FSMHost::FSMHost(Node& v) : pointGameobject(&v) {}
