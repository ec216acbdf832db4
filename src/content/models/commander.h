// The commander: the soldier whom the menus show and who stands on the wall in a battle.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace Content {

// About two units tall, with the feet at the object's origin, facing +z.
void AddCommanderModel(SceneObject& figure);

// For an animator on the object that AddCommanderModel was given.
namespace CommanderClips {

AnimationClip Idle();
AnimationClip Salute();
AnimationClip Run(float seconds);
AnimationClip Charge();

}  // namespace CommanderClips

struct CommanderPreview {
  Camera& camera;       // give it a target texture, and show that in a RawImage
  SceneObject& figure;  // faces the camera at a yaw of 180
  Animator& animator;   // on real time: the state "Idle", and the trigger "tap" for a salute
};

// The commander on a plinth, in a new child of `parent`, which may be anywhere on a canvas.
CommanderPreview AddCommanderPreview(SceneObject& parent);

}  // namespace Content
