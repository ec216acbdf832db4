// How to synthesise a sound: layers of oscillators and noise, and the notes that each of them plays.
//
// A recipe is a JSON object with the fields of SoundRecipe; data/Sounds/README.md describes the format.
#pragma once

#include <string_view>
#include <vector>

inline namespace Engine {

// The frequency of the note A4, which named notes are relative to.
inline constexpr float kConcertPitch = 440;

enum class Waveform { Sine, Triangle, Saw, Square, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

// A value that starts at `from` and settles on `to`, covering most of the way within `time` seconds.
struct Sweep {
  float from = 1;
  float to = 1;
  float time = 1;
};

struct SoundNote {
  float start = 0;     // seconds into the sound
  float duration = 0;  // seconds until the release begins
  float pitch = 1;     // multiplies the layer's frequency
  float gain = 1;
};

// One instrument and what it plays. Times are seconds and frequencies hertz.
struct SoundLayer {
  Waveform wave = Waveform::Sine;
  Sweep frequency{kConcertPitch, kConcertPitch};
  float gain = 1;

  // The level rises over `attack`, sinks towards `sustain` over `decay`, and dies over `release` once a note
  // ends.
  float attack = 0.002f;
  float decay = 1;
  float sustain = 0;
  float release = 0.02f;

  // A second oscillator this many cents away thickens the tone.
  float detune = 0;
  float vibratoRate = 0;
  float vibratoDepth = 0;  // as a fraction of the frequency
  float tremoloRate = 0;
  float tremoloDepth = 0;
  // A sine at `fmRatio` times the frequency bends the phase by up to `fmDepth` cycles: bells and metal.
  float fmRatio = 0;
  float fmDepth = 0;

  FilterKind filter = FilterKind::None;
  Sweep cutoff;
  float resonance = 0.7f;
  // Saturates the filtered tone; 0 leaves it clean.
  float drive = 0;
  // Bypasses the echo and the reverb.
  bool dry = false;

  std::vector<SoundNote> notes;
};

struct SoundRecipe {
  // Throws a std::exception that names the fault when the text is no valid recipe.
  static SoundRecipe Parse(std::string_view json);

  float length = 0;
  // Made to be repeated: whatever rings on past the end sounds over the start of the next round.
  bool loop = false;
  float gain = 1;
  float echo = 0;  // the level of each repeat, relative to the one before
  float echoDelay = 0.2f;
  float reverb = 0;
  std::vector<SoundLayer> layers;
};

}  // namespace Engine
