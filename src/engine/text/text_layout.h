// Breaks rich text into lines and gives every glyph its place.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/text/markup.h"

inline namespace Engine {

struct TextFormat {
  float fontSize = 0;
  float lineSpacing = 1;
  float alignment = 0;  // of each line within the widest: 0 is left and 1 right
  bool bold = false;
  bool wrap = true;

  bool operator==(const TextFormat&) const = default;
};

// Places are measured from the top left corner of the block, with y up. Capitals sit in the middle of their
// line, which is what makes a label look centred.
struct TextLayout {
  struct Glyph {
    Vec2 pen;  // on the baseline
    float advance = 0;
    float size = 0;
    std::uint32_t index = 0;      // in the font
    std::uint32_t character = 0;  // in the text
    bool bold = false;
    bool blank = false;

    // The part of the line that it takes.
    Rect Cell() const;
  };

  std::vector<Glyph> glyphs;
  Vec2 size;
  bool splitsWord = false;
  bool overflows = false;
};

// Wraps at the room's width. Where `minFontSize` is above 0, the text shrinks that far to fit the room with
// its words whole.
TextLayout LayOutText(const RichText& text, const TextFormat& format, Vec2 room, float minFontSize);

}  // namespace Engine
