/*
 * Turns short clips into one-state animator graphs and puts them on interface objects. Each preset
 * passes a key and a clip builder to Play, which takes the graph from the cache and adds an
 * animator that runs on real time. SetInteractable is apart from these: it has the shape of a
 * clip's value setter.
 */
#include "content/ui/motion.h"

#include "engine/canvas/canvas.h"

namespace Content::Motion {

Animator& Play(SceneObject& object, std::string_view key, const std::function<AnimationClip()>& clip) {
  // The lookup goes by key alone, so two different clips under one key would end up sharing a
  // single graph.
  const auto graph = Resources::Cached(key, [&] { return AnimatorGraph().State("Playing", clip()); });
  return object.Add<Animator>(graph, TimeBase::Real);
}

void SetInteractable(SceneObject& object, float value) {
  object.GetOrAdd<CanvasGroup>().interactable = value > 0.5f;
}

Animator& PopIn(SceneObject& object) {
  return Play(object, "Motion/PopIn", [] {
    // Opacity is full at 0.1 s, halfway through the growth, so the overshoot is seen on an opaque
    // object.
    return AnimationClip::Once(0.2f)
        .Pose("", Channel::Scale, {{0, 0.85f}, {0.2f, 1, Ease::Overshoot}})
        .Value("", SetOpacity, {{0, 0}, {0.1f, 1}});
  });
}

Animator& FadeIn(SceneObject& object) {
  return Play(object, "Motion/FadeIn", [] {
    return AnimationClip::Once(0.15f).Value("", SetOpacity, {{0, 0}, {0.15f, 1}});
  });
}

Animator& Pulse(SceneObject& object) {
  return Play(object, "Motion/Pulse",
              [] { return AnimationClip::Loop(1).Pose("", Channel::Scale, Curve::Wave(1, 0.07f, 0, 1)); });
}

Animator& Bob(SceneObject& object) {
  return Play(object, "Motion/Bob",
              [] { return AnimationClip::Loop(2.4f).Pose("", Channel::MoveY, Curve::Wave(2.4f, 8)); });
}

Animator& Spin(SceneObject& object) {
  return Play(object, "Motion/Spin", [] {
    // A turn of -360 degrees looks the same as 0, so the loop closes without a jump.
    return AnimationClip::Loop(24).Pose("", Channel::TurnZ, {{0, 0}, {24, -360}});
  });
}

}  // namespace Content::Motion
