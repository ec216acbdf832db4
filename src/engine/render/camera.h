// A perspective view along its object's +z, drawn to the screen or into a texture.
#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

inline namespace Engine {

// The light that a camera sees its objects in.
struct Lighting {
  Vec3 keyDirection{0.45f, -0.75f, 0.45f};  // the way the light travels
  Color keyColor = Color::Hex(0xffd9a8);
  Color skyColor = Color::Hex(0x6f7fb8);     // on faces that look up
  Color groundColor = Color::Hex(0x4a3c50);  // on faces that look down
  Color hazeColor = Color::Clear();          // its alpha is the haze's strength at hazeEnd
  float hazeStart = 20;
  float hazeEnd = 60;
};

class Camera final : public Component {
 public:
  enum class Clear { Color, DepthOnly };

  // The first enabled camera that draws to the screen; null when there is none.
  static Camera* Main();

  // x and y in pixels from the bottom left of the screen; z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  // Left, right, bottom, top, near and far, their normals pointing into the view.
  std::array<Plane, 6> ViewPlanes() const;
  // Width over height of what it draws into.
  float aspect() const;
  // Half the width and height of what it sees at a distance of 1.
  Vec2 halfView() const;
  bool drawsToScreen() const { return !targetTexture && !subject; }

  float fieldOfView = 60;  // vertical, in degrees
  // When above 0: a view narrower than this aspect widens its vertical angle, so that nothing is cut at the
  // sides.
  float minimumAspect = 0;
  float nearClip = 0.3f;
  float farClip = 200;
  float depth = 0;  // cameras are drawn in rising order
  Clear clear = Clear::Color;
  Color backgroundColor = Color::Black();
  LayerMask cullingMask = kAllLayers;
  Lighting lighting;
  std::shared_ptr<RenderTexture> targetTexture;
  // When set, the camera draws only what lies below this object, and in that object's own space: previews
  // neither see each other nor mind where on a canvas they hang. Such a camera never draws to the screen, and
  // no other camera draws its subject.
  // The camera either lies below its subject too, or has its local pose read as one in the subject's space.
  Ref<SceneObject> subject;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ListPlace place_;
};

}  // namespace Engine
