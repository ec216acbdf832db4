/*
 * Answers questions about a text's size, place and links from cached layouts. The fields are
 * public, so changes are found on reading: Parsed() compares the text and drops both layouts when
 * it differs, then Recall() compares the format and the room. Fitted and preferred layouts have
 * separate memos, so asking for one does not evict the other.
 */
#include "engine/canvas/text.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/math/affine.h"

inline namespace Engine {

Vec2 Text::PreferredSize(float maxWidth) const { return Recall(preferred_, {maxWidth, INFINITY}, 0).size; }

std::string Text::PlainText() const { return Parsed().Plain(); }

Rect Text::ScreenBounds() const { return Affine::Of(object().worldMatrix()).BoundsOf(Block()); }

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
  const Affine toScreen = Affine::Of(object().worldMatrix());
  if (toScreen.collapsed()) return std::nullopt;
  const Rect block = Block();
  // Glyph cells are measured from the top left corner of the block.
  const Vec2 point = toScreen.Inverse()(screenPoint) - Vec2(block.min.x, block.max.y);
  for (const TextLayout::Glyph& glyph : Fitted().glyphs) {
    // Fitted() has just brought parsed_ up to date through Recall(), so the glyph's index is valid
    // here.
    const int link = parsed_.characters[glyph.character].style.link;
    if (link >= 0 && glyph.Cell().Contains(point)) return parsed_.links[link];
  }
  return std::nullopt;
}

bool Text::Overflows() const { return Fitted().overflows; }

const RichText& Text::Parsed() const {
  if (text != parsedText_) {
    parsedText_ = text;
    parsed_ = ParseMarkup(text);
    marksColors_ = std::ranges::any_of(parsed_.characters, [](const RichText::Character& character) {
      return character.style.color.has_value();
    });
    fitted_.layout.reset();
    preferred_.layout.reset();
  }
  return parsed_;
}

const TextLayout& Text::Recall(Memo& memo, Vec2 room, float smallestSize) const {
  // Must precede the test of the memo, whose layout it may reset.
  const RichText& parsed = Parsed();
  const TextFormat format{fontSize, lineSpacing, alignment.x, bold, wrap};
  if (!memo.layout || memo.format != format || memo.room != room || memo.minFontSize != smallestSize) {
    memo = {format, room, smallestSize, LayOutText(parsed, format, room, smallestSize)};
  }
  return *memo.layout;
}

Rect Text::Block() const {
  const Rect rect = rectTransform().rect();
  const Vec2 size = Fitted().size;
  // Text 100 wide in a rectangle of 300, aligned at 0.5, starts 100 in; text 400 wide starts at
  // -50 and sticks out equally on both sides.
  const Vec2 corner = rect.min + (rect.size() - size) * alignment;
  return {corner, corner + size};
}

}  // namespace Engine
