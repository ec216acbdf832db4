// A vector picture from the packaged data, rasterised for the size at which it is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/rect_transform.h"
#include "engine/core/resources.h"
#include "engine/render/bitmap.h"

inline namespace Engine {

class Sprite {
 public:
  // "Icons/Ui/Close" is data/Art/Icons/Ui/Close.svg. Loading it twice gives the same asset. A file that is
  // missing or no SVG logs one warning and gives none. `border`, in the picture's units, is kept unstretched
  // by a sliced image.
  static Asset<Sprite> Load(std::string_view path, Insets border = {});

  const std::string& path() const { return path_; }
  Vec2 size() const { return size_; }
  Insets border() const { return border_; }

  // The picture at that many pixels a unit; its last row and column may be only partly covered.
  Bitmap Rasterize(float scale) const;
  // Whether it has no transparent part.
  bool IsOpaque() const;

 private:
  std::string path_;
  std::string svg_;
  Vec2 size_;
  Insets border_;
  mutable std::optional<bool> opaque_;
};

}  // namespace Engine
