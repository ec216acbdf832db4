// Turns a clip into samples, only as far as they have been asked for, so that a long piece of music costs a
// little all the time instead of a lot at once. What it has made it keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/ambience.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/note_player.h"

inline namespace Engine {

class Synthesizer {
 public:
  explicit Synthesizer(Asset<AudioClip> clip);

  // The number of samples in one round of the clip; at least 1.
  std::size_t length() const { return length_; }
  // Past the length the clip repeats.
  float SampleAt(std::uint64_t position);

 private:
  struct Cue {
    const SoundLayer* layer;
    SoundNote note;
  };

  float Made(std::size_t index);
  void MakeBlock();

  Asset<AudioClip> clip_;
  std::size_t length_;
  std::size_t tailLength_;  // how far past its end a loop rings on
  std::vector<Cue> cues_;   // the notes still to come, the earliest last
  std::vector<NotePlayer> sounding_;
  Ambience ambience_;
  std::vector<float> samples_;
};

}  // namespace Engine
