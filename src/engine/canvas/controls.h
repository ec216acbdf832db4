// The engine's own controls: a plain button, a scroll view and a dropdown. Their looks are the builder's
// affair.
#pragma once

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

  Ref<RectTransform> content;
  Axis axis = Axis::Vertical;
};

// Shows the chosen option, and on a tap a list of all, over everything else, until the next tap.
class Dropdown final : public Component, public PointerHandler {
 public:
  int value() const;
  // Clamped. Raises onValueChanged when the value has changed.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  bool isOpen() const;

  std::vector<std::string> options;
  Ref<Text> caption;
  // The list's background, which is put below the control (or above, where there is no room) at its width.
  Asset<ObjectTemplate> listTemplate;
  // One option: a rectangle of the row's height with a Text below it, and a child "Check" for the chosen one.
  Asset<ObjectTemplate> itemTemplate;
  Event<int> onValueChanged;
};

}  // namespace Engine
