// Draws frames with OpenGL ES 3.0. It belongs to a GL context, not to a world, and outlives any number of
// those.
#pragma once

#include <memory>

#include "engine/render/frame_draw_list.h"

inline namespace Engine {

// Its context must be current for all its life. Failures throw std::runtime_error with a line for the player.
class GlBackend {
 public:
  GlBackend();
  ~GlBackend();

  // True when the current context draws on the processor, where smoothing a whole screen costs too much.
  static bool IsSoftware();

  void DrawToWindow(const FrameDrawList& frame);
  // With smoothed edges. Row 0 is the top of the picture.
  Texture DrawToPicture(const FrameDrawList& frame);

 private:
  class Passes;

  std::unique_ptr<Passes> passes_;
};

}  // namespace Engine
