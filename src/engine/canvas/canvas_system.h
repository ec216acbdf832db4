// The canvas's share of a frame: it keeps the root canvases on the screen and runs the layout pass.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/core/active_list.h"
#include "engine/core/world.h"

inline namespace Engine {

class CanvasSystem final : public System {
 public:
  void OnPhase(Phase phase) override;
  void UpdateLayout();

  ActiveList<Canvas> canvases;
  ActiveList<LayoutComponent> layoutComponents;

 private:
  void FitCanvases();
};

}  // namespace Engine
