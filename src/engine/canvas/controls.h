// The engine's own controls: a plain button, a scroll view and a dropdown. Their looks are the builder's
// affair.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/event.h"
#include "engine/core/object_template.h"

inline namespace Engine {

class Text;

// Needs a graphic that is a ray-cast target, on its object or below.
class Button final : public Component, public PointerHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

  bool interactable = true;
  Event<> onClick;
};

// Drags its content, a child, within its own rectangle: with inertia, springing back at the ends, on real
// time. It adds a mask and a hit area to its object.
class ScrollView final : public Component, public DragHandler {
 public:
  // (0, 0) shows the content's bottom left and (1, 1) its top right. Setting it brings the layout up to date
  // first.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement();

  void OnDragPrepare(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  Ref<RectTransform> content;
  Axis axis = Axis::Vertical;

 protected:
  void OnAttached() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  struct Drag {
    int pointerId = 0;
    float startOffset = 0;
    float lastOffset = 0;
  };

  // The offset is how far the content has been scrolled from its top or left end; at the other end it is the
  // range.
  float Offset() const;
  void SetOffset(float offset);
  float Range() const;
  float Overshoot() const;
  Rect ContentRect() const;
  Rect ViewRect() const;
  // The way that the content moves as the offset grows.
  Vec2 Direction() const { return axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }
  void Glide(float seconds);

  std::optional<Drag> drag_;
  float velocity_ = 0;
};

// Shows the chosen option, and on a tap a list of all, over everything else, until the next tap.
class Dropdown final : public Component, public PointerHandler {
 public:
  int value() const { return value_; }
  // Clamped. Raises onValueChanged when the value has changed.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  bool isOpen() const { return overlay_; }

  void OnPointerClick(const PointerEvent& event) override;

  std::vector<std::string> options;
  Ref<Text> caption;
  // The list's background, which is put below the control (or above, where there is no room) at its width.
  Asset<ObjectTemplate> listTemplate;
  // One option: a rectangle of the row's height with a Text below it, and a child "Check" for the chosen one.
  Asset<ObjectTemplate> itemTemplate;
  Event<int> onValueChanged;

 protected:
  void OnLateFrame() override { ShowCaption(); }
  void OnDisable() override { Close(); }

 private:
  void ShowCaption();
  void Open();
  void Close();
  // Gives the height of all the rows.
  float AddRows(SceneObject& rows);
  void PlaceList(RectTransform& list, float height);

  int value_ = 0;
  Ref<SceneObject> overlay_;
};

}  // namespace Engine
