#pragma once

// Makes SDL's next window and context the kind that GlDevice draws with.
void RequestGlContext();
