// A handle for laying out an interface object while a template builds it.
//
//   popup.title = Label(frame, "Title", "Settings", Theme::kTitle).Top(100);
//   Node list = Group(frame, "Rows").Fill({.top = 120}).Column(Theme::kGap, Anchor::kTop);
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/canvas.h"
#include "engine/core.h"

namespace Content {

// Stands for a component and its object. It converts to the object, and to a Ref of the component, of the
// object or of its rectangle; `->` reaches the component. Offsets and sizes are canvas units, y up.
template <class T>
class Widget {
 public:
  explicit Widget(T& component) : component_(&component) {}

  T* operator->() const { return component_; }
  T& operator*() const { return *component_; }
  SceneObject& object() const { return component_->object(); }
  RectTransform& rect() const { return RectOf(object()); }
  operator SceneObject&() const { return object(); }

  template <class U>
  requires std::derived_from<T, U> || std::same_as<U, SceneObject> || std::same_as<U, RectTransform>
  operator Ref<U>() const {
    if constexpr (std::derived_from<T, U>) {
      return component_;
    } else if constexpr (std::same_as<U, SceneObject>) {
      return object();
    } else {
      return rect();
    }
  }

  // Another component on the same object.
  template <class U, class... Args>
  U& Add(Args&&... args) const {
    return object().template Add<U>(std::forward<Args>(args)...);
  }

  // Placing

  // Covers the parent, less the insets.
  Widget Fill(Insets insets = {}) const { return Span({0, 0}, {1, 1}, insets); }
  Widget Fill(float inset) const { return Fill(Insets::All(inset)); }
  // Covers the part of the parent between two fractions of its size.
  Widget Span(Vec2 min, Vec2 max, Insets insets = {}) const {
    rect().SetAnchors(min, max);
    rect().SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
  }
  // Its own point `anchor` lies at `offset` from the same point of the parent.
  Widget At(Vec2 anchor, Vec2 offset, Vec2 size) const { return Place(anchor, anchor, anchor, offset, size); }
  // Its middle lies at `offset` from the parent's point `anchor`: for what turns, pulses or overhangs a
  // corner.
  Widget Around(Vec2 anchor, Vec2 offset, Vec2 size) const {
    return Place(anchor, anchor, Anchor::kCenter, offset, size);
  }
  Widget Centered(Vec2 size, Vec2 offset = {}) const { return Around(Anchor::kCenter, offset, size); }
  // A strip along an edge of the parent, `gap` away from it and `margin` short at both ends.
  Widget Top(float height, float gap = 0, float margin = 0) const {
    return Place({0, 1}, {1, 1}, Anchor::kTop, {0, -gap}, {-2 * margin, height});
  }
  Widget Bottom(float height, float gap = 0, float margin = 0) const {
    return Place({0, 0}, {1, 0}, Anchor::kBottom, {0, gap}, {-2 * margin, height});
  }
  Widget Left(float width, float gap = 0, float margin = 0) const {
    return Place({0, 0}, {0, 1}, Anchor::kLeft, {gap, 0}, {width, -2 * margin});
  }
  Widget Right(float width, float gap = 0, float margin = 0) const {
    return Place({1, 0}, {1, 1}, Anchor::kRight, {-gap, 0}, {width, -2 * margin});
  }
  // For a child that a layout places.
  Widget Size(float width, float height) const { return Centered({width, height}); }
  Widget Flexible(float share = 1) const {
    object().template GetOrAdd<LayoutElement>().flexible = share;
    return *this;
  }
  Widget IgnoreLayout() const {
    object().template GetOrAdd<LayoutElement>().ignoreLayout = true;
    return *this;
  }

  // Laying out the children

  Widget Row(float spacing, Vec2 alignment = Anchor::kCenter, Insets padding = {}) const {
    return Arrange(Add<StackLayout>(Axis::Horizontal, spacing), alignment, padding);
  }
  Widget Column(float spacing, Vec2 alignment = Anchor::kCenter, Insets padding = {}) const {
    return Arrange(Add<StackLayout>(Axis::Vertical, spacing), alignment, padding);
  }
  Widget Grid(Vec2 cell, float spacing, int columns = 0, Vec2 alignment = Anchor::kTop,
              Insets padding = {}) const {
    return Arrange(Add<GridLayout>(cell, Vec2(spacing), columns), alignment, padding);
  }
  // These four follow Row, Column or Grid.
  Widget StretchChildren() const { return Set(&StackLayout::stretchAcross); }
  Widget ShareEqually() const { return Set(&StackLayout::shareEqually); }
  Widget FitWidth() const { return Set(&LayoutGroup::fitWidth); }
  Widget FitHeight() const { return Set(&LayoutGroup::fitHeight); }

  // State and looks

  Widget Hidden() const {
    object().SetActive(false);
    return *this;
  }
  Widget Turned(float degrees) const {
    object().SetLocalEulerAngles({0, 0, degrees});
    return *this;
  }
  // Taps stop here instead of reaching what lies beneath.
  Widget BlockTaps() const {
    object().template GetOrAdd<Graphic>().raycastTarget = true;
    return *this;
  }
  Widget Tinted(Color color) const requires std::derived_from<T, Graphic> {
    component_->color = color;
    return *this;
  }
  Widget Aligned(Vec2 alignment) const requires std::same_as<T, Text> {
    component_->alignment = alignment;
    return *this;
  }
  // Subscribes to a button's click, as Event::Subscribe does.
  template <class... Subscription>
  Widget OnClick(Subscription&&... subscription) const {
    component_->onClick.Subscribe(std::forward<Subscription>(subscription)...);
    return *this;
  }

 private:
  Widget Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta) const {
    RectTransform& own = rect();
    own.SetAnchors(anchorMin, anchorMax);
    own.SetPivot(pivot);
    own.SetSizeDelta(sizeDelta);
    own.SetAnchoredPosition(position);
    return *this;
  }

  Widget Arrange(LayoutGroup& group, Vec2 alignment, Insets padding) const {
    group.alignment = alignment;
    group.padding = padding;
    return *this;
  }

  template <class Layout>
  Widget Set(bool Layout::*flag) const {
    const Ref<Layout> layout = object().template Get<Layout>();
    (*layout).*flag = true;
    return *this;
  }

  T* component_;
};

using Node = Widget<RectTransform>;

// An existing object, such as a template's root.
inline Node NodeOf(SceneObject& object) { return Node(RectOf(object)); }

// A new, empty child that covers its parent.
inline Node Group(SceneObject& parent, std::string name) {
  return NodeOf(parent.AddChild(std::move(name))).Fill();
}

// A new child that covers its parent and carries a T.
template <class T, class... Args>
Widget<T> Child(SceneObject& parent, std::string name, Args&&... args) {
  return Widget<T>(Group(parent, std::move(name)).Add<T>(std::forward<Args>(args)...));
}

}  // namespace Content
