// A sound as an asset. It holds only its recipe: the samples are made by the output that plays it, if any
// does.
#pragma once

#include <string>
#include <utility>

#include "engine/audio/sound_recipe.h"
#include "engine/core/resources.h"

inline namespace Engine {

class AudioClip {
 public:
  AudioClip(std::string name, SoundRecipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}
  // Silence that lasts `length` seconds.
  AudioClip(std::string name, float length) : AudioClip(std::move(name), SoundRecipe{.length = length}) {}

  const std::string& name() const { return name_; }
  // In seconds.
  float length() const { return recipe_.length; }
  const SoundRecipe& recipe() const { return recipe_; }

 private:
  std::string name_;
  SoundRecipe recipe_;
};

}  // namespace Engine
