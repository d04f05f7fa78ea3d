/*
 * Turns recipes in YAML into mono clips. For each file, PlanSounds adds a job that runs
 * RecipeFile::Bake, which checks the keys and calls BakeClip for each sound or variant. BakeClip
 * has SoX synthesise the layers, adds them up, trims the tail, sets the peak and passes the mix to
 * WriteClip.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/core/yaml.h"
#include "bake/steps/audio/program.h"
#include "bake/steps/audio/samples.h"
#include "bake/steps/steps.h"

namespace {

constexpr float kInaudibleDecibels = -54;  // Below the clip's own peak.
constexpr size_t kClosingFadeSamples = kSampleRate / 200;

// Cuts off the tail that nobody hears and brings the end to zero, so that it cannot click.
void TrimTail(Samples& samples) {
  // The floor is about 0.002 of the peak, so the loudest sample stops the loop at the latest. The
  // clip must not be empty, which BakeClip's check for silence rules out beforehand.
  const float floor = PeakOf(samples) * DecibelsToGain(kInaudibleDecibels);
  while (std::abs(samples.back()) < floor) samples.pop_back();
  const size_t length = std::min(kClosingFadeSamples, samples.size());
  // Counts from the end: with a full fade of 220 samples, the last is multiplied by 0, the one
  // before by 1/220, and so on up to 219/220.
  for (size_t i = 0; i < length; ++i) samples.rbegin()[i] *= static_cast<float>(i) / length;
}

// Bakes the recipes of one file. The format is described in docs/content.md.
class RecipeFile {
 public:
  RecipeFile(Path file, JobOutput& output) : file(std::move(file)), output(output) {}

  void Bake() {
    const YAML::Node document = ParseYamlFile(file);
    CheckKeys(document, {"folder", "sounds"}, {});
    const Path folder = document["folder"].as<std::string>();
    for (const auto& sound : document["sounds"]) {
      const YAML::Node recipe = sound.second;
      CheckKeys(recipe, {"peak", "layers"}, {"variants"});
      // Without variants the sound's own key names the clip; with them, only the variants' keys
      // do.
      if (!recipe["variants"]) BakeClip(folder / sound.first.Scalar(), recipe, {});
      for (const auto& variant : recipe["variants"]) {
        BakeClip(folder / variant.first.Scalar(), recipe, variant.second);
      }
    }
  }

 private:
  void BakeClip(Path asset, const YAML::Node& recipe, const YAML::Node& variant) {
    const float peak = recipe["peak"].as<float>();
    if (peak > 0) Fail(recipe["peak"], "a peak above 0 dB would clip");

    Samples mix;
    for (const YAML::Node& layer : recipe["layers"]) {
      const Samples samples = Synthesise(layer, variant);
      // Layers can differ in length; resize extends the mix with silence.
      mix.resize(std::max(mix.size(), samples.size()));
      for (size_t i = 0; i < samples.size(); ++i) mix[i] += samples[i];
    }
    if (PeakOf(mix) == 0) Fail(recipe, "the sound is silent");
    TrimTail(mix);
    // The peak is measured again, because the closing fade may have lowered it.
    Amplify(mix, DecibelsToGain(peak) / PeakOf(mix));
    WriteClip(mix, 1, asset += ".wav", output, file);
  }

  // The decay fade fills what the attack leaves: 0.5 seconds with an attack of 0.01 gives a fade
  // of 0.49. The value of "at" becomes silence before the layer, which delays it in the mix.
  Samples Synthesise(const YAML::Node& layer, const YAML::Node& variant) {
    CheckKeys(layer, {"seconds", "synth"}, {"effects", "attack", "decay", "level", "at"});
    const auto field = [&](const char* key, const char* fallback = "") {
      return layer[key] ? Substitute(layer[key], variant) : fallback;
    };
    // The first gain leaves the effects room to ring; the second sets the layer's level in the mix.
    const std::string chain = fmt::format(
        "synth {0} {1} gain -12 {2} highpass 25 fade q {3} fade {4} 0 {0} {5} gain -n {6} pad {7}",
        field("seconds"), field("synth"), field("effects"), field("attack", "0.001"), field("decay", "l"),
        Number(layer, field("seconds")) - Number(layer, field("attack", "0.001")), field("level", "0"),
        field("at", "0"));

    const Path raw = output.Scratch("layer.f32");
    Words command = {"sox", "-R", "-r", std::to_string(kSampleRate), "-c", "1", "-n", raw};
    // Only the chain is split, so a field such as effects can hold several words, while the path
    // in raw stays one argument even with spaces in it.
    std::ranges::move(SplitIntoWords(chain), std::back_inserter(command));
    RunProgram(std::move(command), output, file, LineOf(layer));
    return ReadSamples(raw);
  }

  // The node's text with each $name replaced by the variant's value.
  std::string Substitute(const YAML::Node& node, const YAML::Node& variant) const {
    std::string text = node.Scalar();
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
      // A name ends at a space, a hyphen or the end of the text, so "sine $low-$high" with 300 and
      // 600 becomes "sine 300-600".
      const size_t end = std::min(text.find_first_of(" -", at), text.size());
      const std::string name = text.substr(at + 1, end - at - 1);
      if (!variant[name]) Fail(node, "a variant has no value for $" + name);
      text.replace(at, end - at, variant[name].Scalar());
    }
    return text;
  }

  // Takes text because the number may have come from a variant. decode returns false on bad text,
  // which lets Fail name the layer's line.
  float Number(const YAML::Node& layer, const std::string& text) const {
    float number = 0;
    if (!YAML::convert<float>::decode(YAML::Node(text), number)) Fail(layer, text + " is not a number");
    return number;
  }

  // An unknown key is an error, so that a misspelt optional one cannot silently fall back to its
  // default.
  void CheckKeys(const YAML::Node& map, const Words& required, const Words& optional) const {
    for (const auto& entry : map) {
      const std::string& key = entry.first.Scalar();
      if (std::ranges::count(required, key) + std::ranges::count(optional, key) == 0) {
        Fail(entry.first, "unknown key " + key);
      }
    }
    for (const std::string& key : required) {
      if (!map[key]) Fail(map, "missing key " + key);
    }
  }

  [[noreturn]] void Fail(const YAML::Node& node, const std::string& message) const {
    throw BakeError(file, LineOf(node), message);
  }

  Path file;
  JobOutput& output;
};

}  // namespace

void PlanSounds(Plan& plan) {
  plan.BakedBy({"tools/bake/steps/audio"});
  for (const Path& file : FilesBelow(plan.Content("sounds"), ".yaml")) {
    plan.Add({"sounds/" + file.stem().string(), {file}, [file](JobOutput& output) {
                try {
                  RecipeFile(file, output).Bake();
                } catch (const YAML::Exception& error) {
                  // yaml-cpp throws when, say, a value has the wrong type; its lines count from 0.
                  throw BakeError(file, error.mark.line + 1, error.msg);
                }
              }});
  }
}
