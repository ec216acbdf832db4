// A vector picture from the packaged data, rasterised for the size at which it is shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/rect_transform.h"
#include "engine/core/resources.h"

inline namespace Engine {

class Sprite {
 public:
  // "Icons/Ui/Close" is data/Art/Icons/Ui/Close.svg. Loading it twice gives the same asset. A file that is
  // missing or no SVG logs one warning and gives none. `border`, in the picture's units, is kept unstretched
  // by a sliced image.
  static Asset<Sprite> Load(std::string_view path, Insets border = {});

  const std::string& path() const;
  Vec2 size() const;
  Insets border() const;
};

}  // namespace Engine
