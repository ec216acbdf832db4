// The one walk of the canvases that drawing, hit tests and inspection share.
#pragma once

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/math/affine.h"

inline namespace Engine {

// An enabled graphic, with all that the objects above it do to it.
struct PlacedGraphic {
  const Graphic* graphic = nullptr;
  Affine toScreen;
  Rect clip;  // in pixels
  float alpha = 1;
  float canvasScale = 1;  // pixels a unit for an object that nothing scales

  // The part of the screen that an area of the object's own space shows in.
  Rect VisiblePartOf(const Rect& area) const { return toScreen.BoundsOf(area).Intersection(clip); }
};

// In pixels, and never empty.
Rect WholeScreen();

// Both replace the list's content, and list from the bottom up.
// What is drawn. True when the first of them hides the whole screen; what lies behind it is left out.
bool CollectVisibleGraphics(std::vector<PlacedGraphic>& graphics);
// What stops a pointer, and may lie in that area of the screen.
void CollectRaycastTargets(std::vector<PlacedGraphic>& graphics, const Rect& area);

}  // namespace Engine
