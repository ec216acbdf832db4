// Components that place the active children of an object, and size objects to what they hold.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/core/component.h"

inline namespace Engine {

// Layout runs before a frame is drawn, on active objects. It sets the children's anchored positions, and
// only where those have changed, so an animator's offsets stay. A child's scale plays no part.
class LayoutGroup : public Component {
 public:
  Insets padding;
  Vec2 alignment = Anchor::kCenter;  // of the children, within the room that is left
  // The group takes the size of its content along that axis, growing from its pivot.
  bool fitWidth = false;
  bool fitHeight = false;
};

// A row from left to right, or a column from top to bottom. Children keep their own size unless told
// otherwise.
class StackLayout final : public LayoutGroup {
 public:
  explicit StackLayout(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}

  Axis axis;
  float spacing;
  bool stretchAcross = false;  // children fill a column's width, or a row's height
  bool shareEqually = false;   // children divide the group's length equally among them
};

// Cells of one size, row by row from the top left; the block of cells is aligned as a whole.
class GridLayout final : public LayoutGroup {
 public:
  explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}, int columns = 0)
      : cellSize(cellSize), spacing(spacing), columns(columns) {}

  Vec2 cellSize;
  Vec2 spacing;
  int columns;  // 0: as many as fit
  bool centerLastRow = false;
};

// How a group treats this child.
class LayoutElement final : public Component {
 public:
  bool ignoreLayout = false;  // a background or a badge that is anchored as usual
  float flexible = 0;         // its share of the length that the other children of a stack leave
};

// Sizes the rectangle to the text on its object: the height at its present width, or both.
class TextFitter final : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = true;
};

}  // namespace Engine
