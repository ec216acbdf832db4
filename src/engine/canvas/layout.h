// Components that place the active children of an object, and size objects to what they hold.
#pragma once

#include <array>
#include <span>

#include "engine/canvas/rect_transform.h"
#include "engine/core/component.h"

inline namespace Engine {

// What the layout pass visits. Their fields are plain, so each looks for changes itself.
class LayoutComponent : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

  // True when it has changed something that another may depend on.
  virtual bool UpdateLayout() = 0;
  // Sizes the object to its content along one axis, unless the group above it decides that size.
  void FitSize(Axis axis, float size);
  // The enabled group on the object's parent; null when there is none.
  LayoutGroup* ParentGroup() const;

 private:
  friend class CanvasSystem;

  ListPlace place_;
};

// Layout runs before a frame is drawn, on active objects. It sets the children's anchored positions, and
// only where those have changed, so an animator's offsets stay. A child's scale plays no part.
class LayoutGroup : public LayoutComponent {
 public:
  // Has the children placed again by the next layout pass.
  void Invalidate() { valid_ = false; }
  // Whether the group sets that child's size along the axis.
  virtual bool Sizes(const SceneObject& child, Axis axis) const = 0;
  // Whether the children reach beyond the group's rectangle.
  bool overflows() const { return overflows_; }

  Insets padding;
  Vec2 alignment = Anchor::kCenter;  // of the children, within the room that is left
  // The group takes the size of its content along that axis, growing from its pivot.
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  // The fields of a kind of group as numbers, by which a change is noticed.
  using Settings = std::array<float, 6>;

  void OnAttached() override;
  void OnEnable() override;
  void OnChildrenChanged() override { Invalidate(); }
  bool UpdateLayout() final;

  virtual Settings settings() const = 0;
  virtual void Arrange(std::span<RectTransform* const> children) = 0;

  bool Fits(Axis axis) const { return axis == Axis::Horizontal ? fitWidth : fitHeight; }
  // The rectangle within the padding.
  Rect Room() const;
  // Fits the group to content of that size where it is asked to, and gives the content's aligned box.
  Rect Accommodate(Vec2 content);
  static void Place(RectTransform& child, Vec2 bottomLeft);

 private:
  std::vector<RectTransform*> CollectChildren();

  std::array<float, 8> arrangedWith_{};
  Settings arrangedSettings_{};
  bool valid_ = false;
  bool overflows_ = false;
};

// A row from left to right, or a column from top to bottom. Children keep their own size unless told
// otherwise.
class StackLayout final : public LayoutGroup {
 public:
  explicit StackLayout(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}

  bool Sizes(const SceneObject& child, Axis along) const override;

  Axis axis;
  float spacing;
  bool stretchAcross = false;  // children fill a column's width, or a row's height
  bool shareEqually = false;   // children divide the group's length equally among them

 protected:
  Settings settings() const override;
  void Arrange(std::span<RectTransform* const> children) override;

 private:
  // Its weight in the sharing of the spare length; 0 for a child that keeps its own.
  float ShareOf(const SceneObject& child) const;
};

// Cells of one size, row by row from the top left; the block of cells is aligned as a whole.
class GridLayout final : public LayoutGroup {
 public:
  explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}, int columns = 0)
      : cellSize(cellSize), spacing(spacing), columns(columns) {}

  bool Sizes(const SceneObject&, Axis) const override { return true; }

  Vec2 cellSize;
  Vec2 spacing;
  int columns;  // 0: as many as fit
  bool centerLastRow = false;

 protected:
  Settings settings() const override;
  void Arrange(std::span<RectTransform* const> children) override;
};

// How a group treats this child.
class LayoutElement final : public LayoutComponent {
 public:
  bool ignoreLayout = false;  // a background or a badge that is anchored as usual
  float flexible = 0;         // its share of the length that the other children of a stack leave

 protected:
  void OnDisable() override;
  bool UpdateLayout() override;

 private:
  bool reportedIgnoreLayout_ = false;
  float reportedFlexible_ = 0;
};

// Sizes the rectangle to the text on its object: the height at its present width, or both.
class TextFitter final : public LayoutComponent {
 public:
  bool fitWidth = false;
  bool fitHeight = true;

 protected:
  bool UpdateLayout() override;
};

}  // namespace Engine
