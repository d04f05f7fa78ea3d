/*
 * Bakes small sound recipes and tunes, then checks the decoded samples or the fault that was
 * thrown. A test writes one source, Bake plans both sounds and music and runs the jobs in turn,
 * and Decode has sox turn a baked asset into raw samples.
 */
#include <cmath>

#include "bake/project_test.h"
#include "bake/steps/audio/program.h"
#include "bake/steps/audio/samples.h"
#include "bake/steps/steps.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioBakeTest : public ProjectTest {
 protected:
  void Bake() {
    Plan plan(project);
    PlanSounds(plan);
    PlanMusic(plan);
    // Running the jobs directly lets a BakeError reach the test as an exception.
    for (const Job& job : plan.Jobs()) job.run(output);
  }

  Samples Decode(const std::string& asset) {
    const Path raw = output.Scratch("decoded.f32");
    RunProgram({"sox", assets / asset, raw}, output, asset);
    return ReadSamples(raw);
  }

  // The layer is on line 7.
  void WriteRecipe(const std::string& layer) {
    WriteContent("sounds/a.yaml", R"(folder: Sounds
sounds:
  beep:
    peak: -6
    variants: {low: {note: 220}, high: {note: 880}}
    layers:
      - )" + layer);
  }

  void WriteTune(const std::string& bars, const std::string& notes) {
    WriteContent("music/tune.abc", "X:1\nN:" + bars + "\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n" + notes + "\n");
  }

  JobOutput output{assets, project / "scratch"};
};

TEST_F(AudioBakeTest, VariantsDifferReachTheirPeakAndDoNotClick) {
  WriteRecipe("{seconds: 0.2, synth: square $note-110, decay: q}");
  Bake();
  const Samples low = Decode("Sounds/low.wav");
  EXPECT_NE(low, Decode("Sounds/high.wav"));
  // The recipe's peak of -6 is in decibels: 10^(-6/20) is about 0.501.
  EXPECT_NEAR(PeakOf(low), 0.5f, 0.01f);
  EXPECT_EQ(low.front(), 0);
  EXPECT_EQ(low.back(), 0);
}

TEST_F(AudioBakeTest, FaultsInARecipeNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{seconds: 1, synth: sine $pitch}", "a.yaml:7: a variant has no value for $pitch"},
      {"{seconds: 1, synth: sine 440, volume: 3}", "a.yaml:7: unknown key volume"},
      {"{synth: sine 440}", "a.yaml:7: missing key seconds"},
      {"{seconds: 1, synth: kazoo 440}", "a.yaml:7: sox failed"}};
  for (const auto& [layer, message] : cases) {
    WriteRecipe(layer);
    EXPECT_THAT([&] { Bake(); }, ThrowsMessage<BakeError>(HasSubstr(message)));
  }
}

TEST_F(AudioBakeTest, ALoopIsExactlyItsBarsAndBeginsWithTheRingOfItsEnd) {
  WriteTune("2 bars", "z4 | C E G c |");
  Bake();
  const Samples loop = Decode("Sounds/tune.ogg");
  // At 240 quarter notes a minute a 4/4 bar lasts 4 * 60 / 240 = 1 second, so the two bars make
  // the 2.0000 seconds noted in tune.sound.
  ASSERT_EQ(loop.size(), 2 * 2 * kSampleRate);
  // The first bar is a rest, so sound this early can only be the last note ringing on across the
  // loop point.
  EXPECT_GT(PeakOf({loop.begin(), loop.begin() + 1000}), 0.02f);
  EXPECT_EQ(ReadWholeFile(assets / "Sounds/tune.sound"), "2.0000 music\n");
}

TEST_F(AudioBakeTest, AMiscountedTuneIsRefused) {
  WriteTune("16 bars", "C4 | G4 |");
  EXPECT_THAT([&] { Bake(); }, ThrowsMessage<BakeError>(HasSubstr("not the number of bars")));
  // The number of bars is right this time, but E3 leaves the second bar one quarter short.
  WriteTune("3 bars", "C4 | E3 | G4 |");
  EXPECT_THAT([&] { Bake(); }, ThrowsMessage<BakeError>(HasSubstr("in line")));
}

}  // namespace
