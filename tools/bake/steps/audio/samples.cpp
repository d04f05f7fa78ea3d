/*
 * Moves samples between memory and files of raw floats, measures and scales them, and has SoX
 * encode the finished clip.
 */
#include "bake/steps/audio/samples.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/steps/audio/program.h"

Samples ReadSamples(const Path& file) {
  const std::string bytes = ReadWholeFile(file);
  // The division drops an incomplete float at the end.
  Samples samples(bytes.size() / sizeof(float));
  bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
  return samples;
}

// The gain is for amplitude, hence the 20: -20 decibels give 0.1.
float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20); }

float PeakOf(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Amplify(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

void WriteClip(const Samples& samples, int channels, Path asset, JobOutput& output, const Path& source) {
  const Path raw = output.Scratch("clip.f32");
  WriteWholeFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});

  const bool streamed = asset.extension() == ".ogg";
  // Raw floats carry no header, so the rate and channels must be given. -R and -D keep chance out
  // of the result: a fixed random seed and no dither.
  RunProgram({"sox", "-R", "-D", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), raw,
              streamed ? "-C4" : "-b16", output.Claim(asset.generic_string())},
             output, source);

  // For example, 132300 floats in 2 channels last 1.5 seconds, written as 1.5000.
  const double seconds = static_cast<double>(samples.size()) / channels / kSampleRate;
  output.Write(asset.replace_extension(".sound").generic_string(),
               fmt::format("{:.4f} {}\n", seconds, streamed ? "music" : "effect"));
}
