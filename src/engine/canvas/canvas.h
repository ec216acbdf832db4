// The roots of the interface and the components that act on whole branches of it.
#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/component.h"

inline namespace Engine {

class Camera;

// Draws the graphics below it in hierarchy order, over the 3D picture. A canvas with none above it spans the
// screen and is scaled so that world positions below it are pixels. A nested one is drawn with its parent's,
// unless it overrides sorting; then no mask above it clips it. Disabling it hides its branch.
class Canvas final : public Component {
 public:
  // Both modes are drawn alike; the second also records the camera that it belongs to.
  enum class RenderMode { Overlay = 0, Camera = 1 };

  explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

  // Pixels a canvas unit, right from the moment the root canvas and its scaler are added.
  float scaleFactor() const;

  // Brings every rectangle and layout up to date now instead of before the frame is drawn.
  static void ForceUpdateLayout();

  // The enabled canvases that are drawn by themselves, not with a parent's, from the bottom up.
  static std::vector<Canvas*> InDrawingOrder();

  bool isRoot() const;

  int sortingOrder;  // higher is on top; equal ones in the order they were enabled
  bool overrideSorting = false;
  RenderMode renderMode = RenderMode::Overlay;
  Ref<Camera> worldCamera;

 protected:
  void OnAttached() override { FitToScreen(); }
  void OnParentChanged(bool) override { FitToScreen(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasScaler;
  friend class CanvasSystem;

  void FitToScreen();

  ListPlace place_;
};

// Scales a root canvas so that the reference size fits the screen; the spare width or height is extra room.
class CanvasScaler final : public Component {
 public:
  Vec2 referenceSize{1080, 1920};
  float scaleFactor = 1;  // on top of the fit

 protected:
  void OnAttached() override { Apply(); }
  void OnEnable() override { Apply(); }

 private:
  void Apply();
};

// Lets pointers reach the graphics of the canvas on its object and of those nested in it.
class GraphicRaycaster final : public Component {};

// Fades a branch, or takes it out of input.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;    // false: its graphics still stop a pointer, but nothing in it gets the events
  bool blocksRaycasts = true;  // false: pointers pass through
};

// Clips the drawing and the hit areas below it to its rectangle. What lies wholly outside costs next to
// nothing.
class RectMask final : public Component {
 protected:
  void OnAttached() override { RectOf(object()); }
};

// An animation setter: the alpha of the object's canvas group, which is added when it has none.
void SetOpacity(SceneObject& object, float opacity);

}  // namespace Engine
