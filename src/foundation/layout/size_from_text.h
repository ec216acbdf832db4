// Sizes its rectangle to fit a text. It does nothing until Refresh has been called once with a text set.
#pragma once

#include <limits>
#include <string>

#include "engine/canvas/text.h"

class SizeFromText : public Component {
 public:
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

  Ref<Engine::Text> Text;
  bool ResizeTextObject = true;  // the text's own rectangle gets the same size
  Vec2 Padding;
  // Bounds of the text's size, on the controlled axes.
  Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
  Vec2 MinSize;
  Mode ControlAxes = Mode::Both;

  // On an axis that is not controlled, both bounds are the room that the rectangle has now.
  virtual float MinX() const { return Bound(Axis::Horizontal, MinSize); }
  virtual float MinY() const { return Bound(Axis::Vertical, MinSize); }
  virtual float MaxX() const { return Bound(Axis::Horizontal, MaxSize); }
  virtual float MaxY() const { return Bound(Axis::Vertical, MaxSize); }

  // Fits at the next frame, even when the text has not changed.
  virtual void Refresh();

 protected:
  void OnFrame() override;

 private:
  bool Controls(Axis axis) const;
  float Bound(Axis axis, Vec2 limit) const;
  bool IsUpToDate() const;
  void Fit(Axis axis, float preferred, float min, float max);

  std::string _lastText;
  Mode _lastControlAxes = Mode::None;
  Vec2 _lastSize;
  bool _forceRefresh = false;
  bool _isTextNull = true;
};
