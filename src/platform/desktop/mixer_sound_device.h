#pragma once

#include <memory>

#include "engine/audio/sound_device.h"

// The machine's sound card, through SDL_mixer; a silent device if there is none. Destroy it before SDL quits.
std::unique_ptr<SoundDevice> OpenSoundDevice();
