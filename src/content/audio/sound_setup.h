// The game's sound manager, with its mixer and every sound in the packaged data.
#pragma once

#include "foundation/sound/sound_manager.h"

namespace Content {

// Each recipe in data/Sounds is played by its file's name, without the extension.
SoundManager& AddSoundManager(SceneObject& object);

}  // namespace Content
