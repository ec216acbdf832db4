// The rectangle of an interface object, anchored to its parent's. Units are canvas units and y is up.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

inline namespace Engine {

class Graphic;
class LayoutGroup;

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

// Which component of a Vec2 lies along the axis.
constexpr int IndexOf(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

// The object's position is the pivot's, so setting either one moves the other, and a change of a parent's
// size reaches its children at once. A new one is 100 by 100 in the middle of its parent. The z scale is
// ignored. A parent without a rectangle counts as a point.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  // From the anchors to the pivot.
  Vec2 anchoredPosition() const;
  // The size beyond what the anchors span.
  Vec2 sizeDelta() const { return sizeDelta_; }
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
  Rect rect() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
  Vec2 size() const { return size_; }
  float width() const { return size().x; }
  float height() const { return size().y; }
  // The box around it on the screen, in pixels.
  Rect ScreenRect() const;
  bool ContainsScreenPoint(Vec2 point) const;

  // What else is on this object, kept here so that a walk of the canvas need not search for it.
  const std::vector<Graphic*>& graphics() const { return graphics_; }
  const LayoutGroup* layoutGroup() const { return layoutGroup_; }

 protected:
  void OnAttached() override;
  void OnParentChanged(bool keptWorldPose) override;
  void OnDisable() override { laidOutAt_.reset(); }

 private:
  friend class Canvas;
  friend class Graphic;
  friend class LayoutGroup;

  RectTransform* Parent() const;
  Rect ParentRect() const;
  // Where the anchored position is measured from, in the parent's space.
  Vec2 AnchorPoint() const;
  // Makes a root canvas take this size whatever its anchors say, and leave its position to the canvas.
  void SetRootSize(std::optional<Vec2> size);
  // Works out the position and the size again, and passes a change on.
  void Refresh(bool reshaped = false);

  Vec2 size_;
  Vec2 pivot_ = Anchor::kCenter;
  LayoutGroup* layoutGroup_ = nullptr;
  std::vector<Graphic*> graphics_;
  Vec2 anchorMin_ = Anchor::kCenter;
  Vec2 anchorMax_ = Anchor::kCenter;
  Vec2 sizeDelta_{100, 100};
  // The anchored position as it was set, and the local position that this gave. Whatever the object has been
  // moved by since is added when it is read, so that a position reads back without rounding.
  Vec2 anchored_;
  Vec2 placedAt_;
  std::optional<Vec2> rootSize_;
  std::optional<Vec2> laidOutAt_;  // the anchored position that the parent's group gave it last
};

// The object's rectangle, which is added when it has none.
RectTransform& RectOf(SceneObject& object);

}  // namespace Engine
