#pragma once

#include "bake/core/plan.h"

// Sound while it is being worked on: interleaved floats, so nothing clips before the final level is set.
using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;

// A file of raw floats, as sox and FluidSynth write them.
Samples ReadSamples(const Path& file);

float DecibelsToGain(float decibels);
float PeakOf(const Samples& samples);
void Amplify(Samples& samples, float gain);

// Encodes the sound as `asset`, whose extension picks the format, and writes the engine's description of
// the clip beside it. `source` is the content to blame for a failure.
void WriteClip(const Samples& samples, int channels, Path asset, JobOutput& output, const Path& source);
