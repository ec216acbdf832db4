// Sound-effect triggers by category. The game itself plays its sounds by name, through the sound manager.
#pragma once

#include <any>
#include <vector>

#include "engine/core/scene_object.h"
#include "services/sound_triggers/sound_effect_trigger_type.h"

namespace Ostrel {

enum class SoundEffectTriggerCategory {
  General,
  PlayerSounds,
  WeaponSounds,
  Pickups,
  UISounds,
  UnboxingScreenSounds,
  LoadoutScreenSounds,
  CraftingScreenSounds,
  ResultScreenSounds,
  BuffSounds,
  Tutorial,
};

enum class SoundEffectSource {
  General,
  LocalPlayer,
  RemotePlayer,
  SceneObject,
  Effect,
  Pickup,
  UI,
  BuffEffect
};

struct SoundEffectTrigger {
  SoundEffectTriggerType type = SoundEffectTriggerType::Undefined;
  SoundEffectSource source = SoundEffectSource::General;
  Ref<SceneObject> sceneObject;
  std::any customObject;
  Vec3 position;
  int customData = 0;
};

namespace SoundEffectTriggerUtils {

struct SoundPitchMod {
  float fPitchMod = 1;
};

SoundEffectTriggerCategory GetCategoryForTrigger(SoundEffectTriggerType trigger);
// Undefined, then the category's members in rising order.
std::vector<SoundEffectTriggerType> GetTriggersByCategory(SoundEffectTriggerCategory category);

}  // namespace SoundEffectTriggerUtils

}  // namespace Ostrel
