// One sounding note of a recipe's layer: its oscillators, its filter and its envelope.
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/sound_recipe.h"
#include "engine/core/random.h"

inline namespace Engine {

class NotePlayer {
 public:
  // Sweeps and envelopes are worked out once a block, which is also how exactly a note starts.
  static constexpr int kBlockSize = 32;
  using Block = std::array<float, kBlockSize>;

  // The layer must outlive the player.
  NotePlayer(const SoundLayer& layer, SoundNote note, std::uint64_t noiseSeed);

  const SoundLayer& layer() const { return *layer_; }
  bool finished() const { return age_ > layer_->attack && level_ < kInaudible; }

  void AddNextBlock(Block& mix);

 private:
  static constexpr float kInaudible = 2e-4f;

  float LevelAt(float age) const;
  void Oscillate(Block& tone);
  void Filter(Block& tone);

  const SoundLayer* layer_;
  SoundNote note_;
  RandomGenerator noise_;
  float age_ = 0;
  float level_ = 0;
  float phase_ = 0;  // all three in cycles
  float detunedPhase_ = 0.3f;
  float modulatorPhase_ = 0;
  float bandState_ = 0;
  float lowState_ = 0;
};

}  // namespace Engine
