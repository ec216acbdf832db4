// The interface's stock animations. Each gives an object an animator on real time, so an object takes only
// one.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

namespace Content::Motion {

// Each time the object appears.
Animator& PopIn(SceneObject& object);
Animator& FadeIn(SceneObject& object);

// For as long as it is shown.
Animator& Pulse(SceneObject& object);
Animator& Bob(SceneObject& object);
Animator& Spin(SceneObject& object);

// An animation setter: the branch takes taps while the value is above one half.
void SetInteractable(SceneObject& object, float value);

// An animator of `clip` alone; `key` names it, for the instances of a template to share.
Animator& Play(SceneObject& object, std::string_view key, const std::function<AnimationClip()>& clip);

}  // namespace Content::Motion
