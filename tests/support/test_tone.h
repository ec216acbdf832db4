// A clip whose level at the output shows at once what has been done to it on the way.
#pragma once

#include "engine/audio/audio_clip.h"

// A steady sine with peaks of `level`.
inline Asset<AudioClip> TestTone(float seconds, float level = 0.5f) {
  const SoundLayer tone{.gain = level, .sustain = 1, .notes = {{.duration = seconds}}};
  return MakeAsset(AudioClip("Tone", SoundRecipe{.length = seconds, .layers = {tone}}));
}
