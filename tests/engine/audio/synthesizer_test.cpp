/*
 * Renders sound recipes written as JSON sample by sample, without an output device, and judges
 * them by loudness and pitch. Stretch does the parsing and measuring: it builds a synthesizer for
 * the text and scans a span of time. Tests compare the spans in which a note, a rest or an echo is
 * due, and faulty recipes must throw with a telling message.
 */
#include "engine/audio/synthesizer.h"

#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// What is heard of a recipe from `from` to `to` seconds.
struct Stretch {
  Stretch(std::string_view json, float from, float to) {
    Synthesizer synthesizer(MakeAsset(AudioClip("Test", SoundRecipe::Parse(json))));
    float previous = 0;
    // Sampling starts at the given time, not at zero, so a recipe must sound right when entered in
    // the middle.
    for (auto i = std::lround(from * kSampleRate); i < std::lround(to * kSampleRate); ++i) {
      const float sample = synthesizer.SampleAt(i);
      peak = std::max(peak, std::abs(sample));
      // Each rise through zero is one cycle, weighted by the length of the span. A tone of 220 Hz
      // crosses 176 times in 0.8 seconds, and 176 / 0.8 is 220. A cycle cut off at an end shifts
      // this by 1.25, hence the tolerances.
      if (previous < 0 && sample >= 0) hertz += 1 / (to - from);
      previous = sample;
    }
  }

  float peak = 0;
  float hertz = 0;
};

TEST(SynthesizerTest, PatternsPlayTheirNotesInTuneAndInTime) {
  for (const std::string wave : {"sine", "triangle", "saw", "square"}) {
    SCOPED_TRACE(wave);
    // With steps of 0.5 seconds, A3 is held from 0 to 1, the dot rests until 1.5 and C#5 sounds
    // until 2, where the repeat begins. The bar line takes no time.
    const std::string tune = R"({"length": 4, "layers": [{"wave": ")" + wave +
                             R"(", "sustain": 1, "step": 0.5, "repeat": 2, "notes": ["A3 - |", ". C#5"]}]})";
    EXPECT_NEAR(Stretch(tune, 0.1f, 0.9f).hertz, 220, 2);
    EXPECT_EQ(Stretch(tune, 1.1f, 1.49f).peak, 0);
    EXPECT_NEAR(Stretch(tune, 1.51f, 1.9f).hertz, 554, 4);
    EXPECT_NEAR(Stretch(tune, 2.1f, 2.9f).hertz, 220, 2);
  }
}

TEST(SynthesizerTest, FiltersPassOnlyTheirBand) {
  const auto through = [](const std::string& filter) {
    const std::string tone =
        R"({"length": 0.2, "layers": [{"wave": "sine", "frequency": 1000, "sustain": 1, )";
    return Stretch(tone + filter + "}]}", 0.1f, 0.15f).peak;
  };
  EXPECT_GT(through(R"("lowPass": 8000)"), 0.9f);
  // A fixed 8000 lets the tone through, so the cutoff must have left its first number before the
  // measured span.
  EXPECT_LT(through(R"("lowPass": [8000, 100, 0.01])"), 0.05f);
  EXPECT_GT(through(R"("highPass": 100)"), 0.9f);
  EXPECT_LT(through(R"("highPass": 8000)"), 0.05f);
  EXPECT_GT(through(R"("bandPass": 1000)"), 4 * through(R"("bandPass": 100)"));
}

TEST(SynthesizerTest, ALoopRingsOnIntoItsNextRound) {
  const char* loop = R"({"length": 1, "loop": true, "echo": 0.5, "echoDelay": 0.4,
                         "layers": [{"wave": "sine", "start": 0.7, "duration": 0.1, "sustain": 1}]})";
  // The tone sounds from 0.7 to 0.8 and its echo 0.4 later, at 1.1 to 1.2. That is 0.1 to 0.2 of
  // the second round, a place that was silent in the first.
  EXPECT_LT(Stretch(loop, 0.1f, 0.2f).peak, 0.001f);
  EXPECT_NEAR(Stretch(loop, 1.1f, 1.2f).peak, 0.5f, 0.02f);
}

TEST(SynthesizerTest, FaultyRecipesAreRefusedWithTheReason) {
  const std::pair<std::string, const char*> cases[] = {
      {R"("wave": "hum")", "unknown wave 'hum'"},
      {R"("wave": "saw", "gian": 1)", "unknown field 'gian'"},
      {R"("wave": "saw", "frequency": 0)", "out of range for 'frequency'"},
      {R"("wave": "saw", "frequency": [100])", "out of range"},
      {R"("wave": "saw", "notes": "C4 H4")", "unknown note 'H4'"},
      {R"("wave": "saw", "step": 1, "notes": "C4 C4")", "ends before"},
      {R"("wave": "saw", "lowPass": 900, "highPass": 90)", "highPass"},
      {R"("wave": )", "parse error"},
  };
  for (const auto& fault : cases) {
    // Each fragment becomes the only layer of a recipe one second long. Two notes of one second
    // each therefore do not fit, and the fragment without a value breaks the JSON itself.
    EXPECT_THAT([&] { SoundRecipe::Parse(R"({"length": 1, "layers": [{)" + fault.first + "}]}"); },
                ThrowsMessage<std::exception>(HasSubstr(fault.second)));
  }
  EXPECT_ANY_THROW(SoundRecipe::Parse("{}"));
}

}  // namespace
