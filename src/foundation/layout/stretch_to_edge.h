// Pushes chosen edges of its rectangle outwards: left and bottom to their anchors, right and top by a screen.
#pragma once

#include "engine/canvas/canvas.h"

class StretchToEdge final : public Component {
 public:
  bool stretchToLeft = false;
  bool stretchToRight = false;
  bool stretchToTop = false;
  bool stretchToBottom = false;

  // Does nothing without a canvas scaler on the object or above it.
  void Handle();

 protected:
  void OnStart() override { Handle(); }
  void OnFrame() override { Handle(); }

 private:
  Ref<CanvasScaler> scaler;
};
