// The rectangle of an interface object, anchored to its parent's. Units are canvas units and y is up.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

inline namespace Engine {

// Points of a rectangle as fractions of its size, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace Anchor

struct Insets {
  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, horizontal, vertical, vertical};
  }

  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

enum class Axis { Horizontal, Vertical };

// The object's position is the pivot's, so setting either one moves the other, and a change of a parent's
// size reaches its children at once. A new one is 100 by 100 in the middle of its parent. The z scale is
// ignored.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const;
  Vec2 anchorMax() const;
  Vec2 pivot() const;
  // From the anchors to the pivot.
  Vec2 anchoredPosition() const;
  // The size beyond what the anchors span.
  Vec2 sizeDelta() const;
  // From the lower-left anchor to that corner, and from the upper-right anchor to that one.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;

  // The first two keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
  // The actual size along an axis, with the anchors as they are.
  void SetSize(Axis axis, float size);

  // Around the pivot, in the object's own space.
  Rect rect() const;
  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  // The box around it on the screen, in pixels.
  Rect ScreenRect() const;
  bool ContainsScreenPoint(Vec2 point) const;
};

// The object's rectangle, which is added when it has none.
RectTransform& RectOf(SceneObject& object);

}  // namespace Engine
