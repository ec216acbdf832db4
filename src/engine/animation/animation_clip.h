// A stretch of animation: keyed curves on the objects below an animator, and events along the way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/curve.h"

inline namespace Engine {

class SceneObject;

// Channels act on the pose that an object has without its animator: moves and turns (Euler degrees) add to it
// and scales multiply it. One clip so fits any layout, and a channel that no clip drives is at rest.
enum class Channel { MoveX, MoveY, MoveZ, TurnX, TurnY, TurnZ, ScaleX, ScaleY, ScaleZ, Scale };

// A path is relative to the animator's object; the empty path is that object itself.
struct AnimationClip {
  using Setter = std::function<void(SceneObject& target, float value)>;

  struct PoseTrack {
    std::string path;
    Channel channel;
    Curve curve;
  };
  struct ValueTrack {
    std::string path;
    Setter set;
    Curve curve;
  };
  struct Marker {
    float time = 0;
    std::string name;
  };

  static AnimationClip Once(float length) { return {.length = length}; }
  static AnimationClip Loop(float length) { return {.length = length, .loop = true}; }

  AnimationClip& Pose(std::string path, Channel channel, Curve curve);
  // Drives anything else, such as SetOpacity. The last value stays when the clip ends.
  AnimationClip& Value(std::string path, Setter set, Curve curve);
  // The object is active while the curve is above one half.
  AnimationClip& Active(std::string path, Curve curve);
  // Raises the animator's event of that name whenever play passes `time`.
  AnimationClip& Raise(float time, std::string name);

  float length = 0;
  bool loop = false;
  std::vector<PoseTrack> poseTracks;
  std::vector<ValueTrack> valueTracks;
  std::vector<Marker> markers;  // in order of time
};

}  // namespace Engine
