// What a canvas draws and hit-tests: pictures, shapes and textures in a rectangle.
#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/core/component.h"
#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/texture.h"

inline namespace Engine {

class CanvasPainter;

// By itself it draws nothing, which makes it a plain hit area. It gives its object a rectangle. Disabling it
// hides it and takes it out of hit tests.
class Graphic : public Component {
 public:
  explicit Graphic(bool raycastTarget = true) : raycastTarget(raycastTarget) {}

  RectTransform& rectTransform() const { return *rectTransform_; }

  // Adds its triangles, in its object's own space.
  virtual void Paint(CanvasPainter&) const {}
  // Whether nothing behind `area`, which is in its object's own space, shows through it.
  virtual bool Hides(const Rect& /*area*/) const { return false; }

  Color color;
  // Whether a pointer stops here. Only plain graphics start out so; pictures, shapes and texts let it
  // through.
  bool raycastTarget;
  Insets raycastMargin;  // how far the hit area reaches beyond the rectangle

 protected:
  void OnAttached() final;

 private:
  RectTransform* rectTransform_ = nullptr;
};

// How an image treats its picture's colours.
enum class ImageMaterial { Normal, Greyscale, Additive };

class Image final : public Graphic {
 public:
  enum class Fit {
    Contain,  // as large as fits, in its own proportions
    Cover,    // fills the rectangle in its own proportions, and is cut at the edges
    Stretch,
    Sliced,  // stretched, apart from the sprite's border
  };
  enum class Fill {
    None,
    FromLeft,
    FromBottom,
    Clockwise,
    CounterClockwise
  };  // the radial ones from the top

  explicit Image(Asset<Sprite> sprite = {}) : Graphic(false), sprite(std::move(sprite)) {}

  void Paint(CanvasPainter& painter) const override;
  bool Hides(const Rect& area) const override;

  Asset<Sprite> sprite;  // none draws nothing, unless the image is solid
  bool solid = false;    // a rectangle of plain colour in place of a picture
  Fit fit = Fit::Contain;
  Fill fill = Fill::None;
  float fillAmount = 1;
  float cornerRadius = 0;
  ImageMaterial material = ImageMaterial::Normal;
};

struct ShapeStyle {
  Color top;                    // the fill
  std::optional<Color> bottom;  // makes the fill a vertical gradient
  float radius = 0;             // at most half the shorter side, so a large one makes a pill or a disc
  float borderWidth = 0;        // inside the rectangle
  Color borderTop = Color::Clear();
  std::optional<Color> borderBottom;
  Color shadow = Color::Clear();  // a soft shadow or glow outside the rectangle
  float shadowBlur = 0;
  Vec2 shadowOffset;

  bool operator==(const ShapeStyle&) const = default;
};

// Triangles that a graphic painted, in pixels, with their indices counted from the first vertex: what lets it
// paint the same again without working it out.
struct PaintedTriangles {
  std::vector<CanvasDrawList::Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// A rounded rectangle, crisp at any size: what panels, buttons and bars are made of. `color` tints all of it.
class Shape final : public Graphic {
 public:
  explicit Shape(ShapeStyle style = {}) : Graphic(false), style(style) {}

  void Paint(CanvasPainter& painter) const override;
  bool Hides(const Rect& area) const override;

  ShapeStyle style;

 private:
  // All that its triangles depend on.
  struct Source {
    Rect rect;
    ShapeStyle style;
    Affine toScreen;
    Color color;
    float alpha = 0;

    bool operator==(const Source&) const = default;
  };

  void PaintAnew(CanvasPainter& painter, const Rect& rect) const;

  // Most panels and buttons stand still from frame to frame, and their corners and shadows take many
  // vertices.
  mutable std::optional<Source> paintedFrom_;
  mutable PaintedTriangles painted_;
};

// Shows a texture, such as the picture of a preview camera, stretched over its rectangle.
class RawImage final : public Graphic {
 public:
  RawImage() : Graphic(false) {}

  void Paint(CanvasPainter& painter) const override;

  std::shared_ptr<const Texture> texture;
};

}  // namespace Engine
