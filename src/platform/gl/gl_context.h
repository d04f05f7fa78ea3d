#pragma once

// Makes SDL's next window and context the kind that GlDevice draws with.
void RequestGlContext();

// Call once a context exists. Only the sanitizer builds need it: see driver_leaks.cpp.
void KeepDriverLoaded();
