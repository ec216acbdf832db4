// The echo and the reverb of a sound.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/sound_recipe.h"

inline namespace Engine {

class Ambience {
 public:
  explicit Ambience(const SoundRecipe& recipe);

  // The next sample with its reflections added.
  float Process(float sample);

 private:
  // A delay line that feeds on its own output, a little duller every time round.
  class Loop {
   public:
    explicit Loop(std::size_t samples) : line_(samples) {}

    float Reflect(float sample, float feedback);
    // Smears a sample in time without colouring it.
    float Diffuse(float sample);

   private:
    void Push(float sample);

    std::vector<float> line_;
    std::size_t next_ = 0;
    float dulled_ = 0;
  };

  float echoLevel_;
  float reverbLevel_;
  Loop echo_;
  std::vector<Loop> walls_;
  std::vector<Loop> diffusers_;
};

}  // namespace Engine
