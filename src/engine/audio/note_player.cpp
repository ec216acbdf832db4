/*
 * Makes a note block by block: an oscillator or noise fills a block, the filter and the drive
 * shape it, and the envelope scales it as it is added to the mix. Sweeps, vibrato and cutoff are
 * read at the age where the block begins, while the gain slides across the block. Phases and
 * filter states carry over from one block to the next, so the blocks of a note must be made in
 * order.
 */
#include "engine/audio/note_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"

inline namespace Engine {
namespace {

constexpr float kBlockSeconds = static_cast<float>(NotePlayer::kBlockSize) / kSampleRate;
// Oscillators and filters stay below this fraction of the sample rate.
constexpr float kHighestFrequency = 0.45f;

// Rounding down brings negative cycles back into range too: -0.25 becomes 0.75. A bent phase can
// be negative.
float Fraction(float cycles) { return cycles - std::floor(cycles); }
float Sine(float cycles) { return std::sin(2 * kPi * cycles); }

// Falls from 1 to a twentieth over `time`.
float Falloff(float age, float time) { return std::exp(-3 * age / time); }

// Glides in pitch rather than in hertz, as the ear hears it.
float ValueAt(const Sweep& sweep, float age) {
  // A steady value needs no power and does not read the sweep's time. A sweep from 400 to 100
  // starts at 400 and has come down to about 107 after its time, since a twentieth of the way in
  // pitch is left.
  return sweep.from == sweep.to ? sweep.to
                                : sweep.to * std::pow(sweep.from / sweep.to, Falloff(age, sweep.time));
}

// The jump is rounded off over a sample on either side, or its overtones would fold back as whistles.
float Saw(float phase, float step) {
  // The corrections bring both sides of the jump to 0: at phase 0 the ramp is -1 and gains 1, and
  // just before phase 1 it is 1 and loses 1.
  const float ramp = 2 * phase - 1;
  const float sinceJump = 1 - phase / step;
  const float untilJump = 1 - (1 - phase) / step;
  if (sinceJump > 0) return ramp + sinceJump * sinceJump;
  if (untilJump > 0) return ramp - untilJump * untilJump;
  return ramp;
}

float Shape(Waveform wave, float phase, float step) {
  switch (wave) {
    // The quarter-cycle shift makes it start at 0 and rise, as the sine does.
    case Waveform::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
    case Waveform::Saw: return Saw(phase, step);
    // Two saws half a cycle apart cancel each other's slope and leave a level of -1 in the first
    // half and 1 in the second, with both jumps already rounded.
    case Waveform::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
    default: return Sine(phase);
  }
}

}  // namespace

NotePlayer::NotePlayer(const SoundLayer& layer, SoundNote note, std::uint64_t noiseSeed)
    : layer_(&layer), note_(note), noise_(noiseSeed) {}

void NotePlayer::AddNextBlock(Block& mix) {
  Block tone;
  Oscillate(tone);
  if (layer_->filter != FilterKind::None) Filter(tone);
  if (layer_->drive > 0) {
    // Full-level samples stay where they are and quieter ones are pushed up: with a drive of 3, a
    // sample of 0.5 becomes 0.5 * 4 / 2.5 = 0.8.
    for (float& sample : tone) sample *= (1 + layer_->drive) / (1 + layer_->drive * std::abs(sample));
  }

  // Reads the age and the level as they stand, so calling it before and after they advance gives
  // the gain at both ends of the block. A sudden change of gain between blocks would click.
  const auto gainNow = [this] {
    const float tremolo = layer_->tremoloDepth * (0.5f - 0.5f * Sine(layer_->tremoloRate * age_ + 0.25f));
    return level_ * (1 - tremolo) * layer_->gain * note_.gain;
  };
  float gain = gainNow();
  age_ += kBlockSeconds;
  level_ = LevelAt(age_);
  const float slope = (gainNow() - gain) / kBlockSize;
  for (int i = 0; i < kBlockSize; ++i, gain += slope) mix[i] += tone[i] * gain;
}

float NotePlayer::LevelAt(float age) const {
  const SoundLayer& layer = *layer_;
  // Rises in a straight line to 1, then falls towards the sustain level: with a sustain of 0.5,
  // one decay time after the attack leaves about 0.525. The release multiplies this, so a note let
  // go during its attack or decay fades from the level it had reached.
  const float held = age < layer.attack ? age / layer.attack
                                        : Lerp(layer.sustain, 1.0f, Falloff(age - layer.attack, layer.decay));
  return age > note_.duration ? held * Falloff(age - note_.duration, layer.release) : held;
}

void NotePlayer::Oscillate(Block& tone) {
  const SoundLayer& layer = *layer_;
  if (layer.wave == Waveform::Noise) {
    for (float& sample : tone) sample = noise_.Range(-1.0f, 1.0f);
    return;
  }

  const float vibrato = 1 + layer.vibratoDepth * Sine(layer.vibratoRate * age_);
  const float step =
      std::min(ValueAt(layer.frequency, age_) * note_.pitch * vibrato / kSampleRate, kHighestFrequency);
  // A detune of 1200 doubles the step and -1200 halves it.
  const float detunedStep = step * std::exp2(layer.detune / 1200);
  // The bend dies away with the note, as the overtones of anything struck do.
  const float bendDepth = layer.fmDepth * level_;
  for (float& sample : tone) {
    // The bend is applied to a copy, so the phase itself advances evenly and the pitch does not
    // drift.
    const float phase = bendDepth > 0 ? Fraction(phase_ + bendDepth * Sine(modulatorPhase_)) : phase_;
    sample = Shape(layer.wave, phase, step);
    if (layer.detune != 0) sample = (sample + Shape(layer.wave, detunedPhase_, detunedStep)) / 2;

    phase_ = Fraction(phase_ + step);
    if (layer.detune != 0) detunedPhase_ = Fraction(detunedPhase_ + detunedStep);
    if (layer.fmDepth > 0) modulatorPhase_ = Fraction(modulatorPhase_ + step * layer.fmRatio);
  }
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast its cutoff moves.
void NotePlayer::Filter(Block& tone) {
  const FilterKind kind = layer_->filter;
  // The tangent shoots up as the cutoff nears half the sample rate, so the cutoff is capped below
  // that.
  const float g = std::tan(kPi * std::min(ValueAt(layer_->cutoff, age_) / kSampleRate, kHighestFrequency));
  const float damping = 1 / layer_->resonance;
  const float scale = 1 / (1 + g * (g + damping));
  for (float& sample : tone) {
    const float high = (sample - (g + damping) * bandState_ - lowState_) * scale;
    const float band = g * high + bandState_;
    const float low = g * band + lowState_;
    bandState_ = g * high + band;
    lowState_ = g * band + low;
    sample = kind == FilterKind::LowPass ? low : kind == FilterKind::HighPass ? high : band;
  }
}

}  // namespace Engine
