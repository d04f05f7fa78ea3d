#pragma once

#include <string>

// The calls that led to this one, from the caller's own outwards, one a line, as far as the executable's
// symbol table names them; calls that the compiler folded into their callers are not seen. Empty where
// the toolchain offers no way to walk the stack. Walking and naming take some tens of microseconds, so
// it is meant for lines that report a fault.
std::string StackTrace();
