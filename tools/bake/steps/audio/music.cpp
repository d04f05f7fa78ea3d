#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "bake/steps/audio/program.h"
#include "bake/steps/audio/samples.h"
#include "bake/steps/steps.h"

namespace {

constexpr const char* kInstruments = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kChannels = 2;
constexpr float kLoudnessDecibels = -22;  // Root mean square, the same for every track.
constexpr float kCeilingDecibels = -1.5;  // Leaves room for the encoder's overshoot.
constexpr double kLongestTailSeconds = 6;

// The length of one pass through the tune, from the bar count, metre and tempo of its header.
double LoopSeconds(const Path& file) {
  const std::string tune = ReadWholeFile(file);
  const auto number = [&](const std::string& field, const char* form) {
    const size_t at = tune.find('\n' + field);
    int value = 0;
    if (at == std::string::npos || std::sscanf(&tune[at + 1 + field.size()], "%d", &value) != 1 ||
        value <= 0) {
      throw BakeError(file, 0, std::string("the header needs a line such as ") + form);
    }
    return value;
  };
  return 60.0 * number("N:", "N:32 bars") * number("M:", "M:4/4") / number("Q:1/4=", "Q:1/4=120");
}

Samples Perform(const Path& file, JobOutput& output) {
  const Path midi = output.Scratch("tune.mid");
  const std::string remarks = RunProgram({"abc2midi", file, "-o", midi}, output, file);
  // It reports success even for a bar of the wrong length.
  if (remarks.find(" in line") != std::string::npos) throw BakeError(file, 0, remarks);

  const Path raw = output.Scratch("tune.f32");
  RunProgram({"fluidsynth", "-niq", "-r", std::to_string(kSampleRate), "-o", "synth.dynamic-sample-loading=1",
              "-T", "raw", "-O", "float", "-F", raw, kInstruments, midi},
             output, file);
  return ReadSamples(raw);
}

// Lays the last notes' ringing over the start, where it would be heard if the band played on.
void FoldIntoLoop(Samples& samples, const Path& file) {
  const double seconds = LoopSeconds(file);
  const double tail = static_cast<double>(samples.size()) / kChannels / kSampleRate - seconds;
  if (tail < 0 || tail > kLongestTailSeconds) throw BakeError(file, 0, "N: is not the number of bars played");

  const size_t length = std::lround(seconds * kSampleRate) * kChannels;
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void SetLoudness(Samples& samples, const Path& file) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  if (energy == 0) throw BakeError(file, 0, "the tune is silent");
  const float loudness = std::sqrt(energy / samples.size());
  Amplify(samples, std::min(DecibelsToGain(kLoudnessDecibels) / loudness,
                            DecibelsToGain(kCeilingDecibels) / PeakOf(samples)));
}

}  // namespace

void PlanMusic(Plan& plan) {
  plan.BakedBy({"tools/bake/steps/audio"});
  for (const Path& file : FilesBelow(plan.Content("music"), ".abc")) {
    const std::string asset = "Sounds/" + file.stem().string() + ".ogg";
    plan.Add({asset, {file}, [file, asset](JobOutput& output) {
                Samples samples = Perform(file, output);
                FoldIntoLoop(samples, file);
                SetLoudness(samples, file);
                WriteClip(samples, kChannels, asset, output, file);
              }});
  }
}
