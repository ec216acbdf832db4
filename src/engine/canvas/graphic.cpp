/*
 * Ties each graphic to its object's rectangle, and tells whether an image or a shape covers a
 * given area.
 */
#include "engine/canvas/graphic.h"

#include "engine/core/scene_object.h"

inline namespace Engine {

void Graphic::OnAttached() {
  rectTransform_ = &RectOf(object());
  rectTransform_->graphics_.push_back(this);
}

bool Image::Hides(const Rect& area) const {
  if (material == ImageMaterial::Additive || (fill != Fill::None && fillAmount < 1)) return false;
  // Insetting by the radius avoids the rounded corners: at radius 10, areas reaching within 10 of
  // an edge are refused.
  if (!rectTransform().rect().Grown(-cornerRadius).Encloses(area)) return false;
  return solid || (sprite && fit != Fit::Contain && sprite->IsOpaque());
}

bool Shape::Hides(const Rect& area) const {
  return style.top.a >= 1 && style.bottom.value_or(style.top).a >= 1 &&
         rectTransform().rect().Grown(-style.radius).Encloses(area);
}

}  // namespace Engine
