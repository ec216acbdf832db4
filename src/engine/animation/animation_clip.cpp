/*
 * Fills a clip with its tracks and markers, one call at a time. Each method returns the clip
 * itself, so calls chain from Once or Loop. Active is a value track with a ready-made setter,
 * while Raise keeps the markers sorted for the animator's playback.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/scene_object.h"

inline namespace Engine {

AnimationClip& AnimationClip::Pose(std::string path, Channel channel, Curve curve) {
  poseTracks.push_back({std::move(path), channel, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Value(std::string path, Setter set, Curve curve) {
  valueTracks.push_back({std::move(path), std::move(set), std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Active(std::string path, Curve curve) {
  const auto set = [](SceneObject& target, float value) { target.SetActive(value > 0.5f); };
  return Value(std::move(path), set, std::move(curve));
}

AnimationClip& AnimationClip::Raise(float time, std::string name) {
  // The upper bound places a new marker after those of equal time, so they are raised in the order
  // they were added. Playback stops at the first marker that is too late, which relies on this
  // sorting.
  markers.insert(std::ranges::upper_bound(markers, time, {}, &Marker::time), {time, std::move(name)});
  return *this;
}

}  // namespace Engine
