#include "engine/canvas/canvas_system.h"

inline namespace Engine {
namespace {

// A change travels at least one level of nesting a round, down as a width and back up as a height. The limit
// only stops groups that contradict each other.
constexpr int kMaxLayoutRounds = 24;

}  // namespace

void CanvasSystem::OnPhase(Phase phase) {
  if (phase == Phase::Begin) FitCanvases();
  if (phase == Phase::Layout) UpdateLayout();
}

void CanvasSystem::UpdateLayout() {
  FitCanvases();
  bool changed = true;
  for (int round = 0; changed && round < kMaxLayoutRounds; ++round) {
    changed = false;
    layoutComponents.ForEach([&](LayoutComponent& component) { changed |= component.UpdateLayout(); });
  }
}

void CanvasSystem::FitCanvases() {
  canvases.ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
}

}  // namespace Engine
