// Rich text in a rectangle.
//
// Markup: <b>, <color=red> or <color=#rrggbb[aa]>, <size=N> or <size=N%>, <link="id"> with their closing
// tags, and <br>. Anything else between angle brackets shows as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/text/text_layout.h"

inline namespace Engine {

// Any field may be written at any time; the text is laid out again only when something has changed.
class Text final : public Graphic {
 public:
  explicit Text(std::string text = {}, float fontSize = 36)
      : Graphic(false), text(std::move(text)), fontSize(fontSize) {}

  // The size that it takes at its full font size, when it may be at most `maxWidth` wide.
  Vec2 PreferredSize(float maxWidth = 1e9f) const;
  // Without the markup.
  std::string PlainText() const;
  // The box around the glyphs on the screen, in pixels.
  Rect ScreenBounds() const;
  // The id of the link under a screen point.
  std::optional<std::string> LinkAt(Vec2 screenPoint) const;
  // Whether it is too large for its rectangle, even after shrinking.
  bool Overflows() const;

  void Paint(CanvasPainter& painter) const override;

  std::string text;
  float fontSize;
  float minFontSize = 0;  // above 0, the text shrinks as far as this to fit its rectangle
  Vec2 alignment = Anchor::kCenter;
  bool bold = false;
  bool wrap = true;
  float lineSpacing = 1;
  float outlineWidth = 0;  // as a share of the font size
  Color outlineColor = Color::Black();

 private:
  // A layout, and the format and the room that it was made for.
  struct Memo {
    TextFormat format;
    Vec2 room;
    float minFontSize = 0;
    std::optional<TextLayout> layout;
  };

  const RichText& Parsed() const;
  const TextLayout& Recall(Memo& memo, Vec2 room, float smallestSize) const;
  const TextLayout& Fitted() const { return Recall(fitted_, rectTransform().size(), minFontSize); }
  // The box of the fitted layout, in the object's own space.
  Rect Block() const;

  // What drawing reads comes first, so that a frame of many texts reads fewer cache lines of each. It reads
  // the parsed characters only for their colours.
  mutable std::string parsedText_;
  mutable bool marksColors_ = false;  // whether the markup colours any of it
  mutable Memo fitted_;
  // When and at what scale it was last drawn, which tells whether its scale is being animated.
  mutable std::int64_t paintedFrame_ = -2;
  mutable float paintedScale_ = 0;
  mutable RichText parsed_;
  mutable Memo preferred_;
};

}  // namespace Engine
