// Turns marked-up UTF-8 into characters that each know their style. The tags are listed in canvas/text.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

inline namespace Engine {

struct CharacterStyle {
  bool bold = false;
  std::optional<Color> color;
  std::optional<float> size;  // in place of the font size
  float scale = 1;            // on top of either
  int link = -1;              // an index into the text's links
};

struct RichText {
  struct Character {
    char32_t code = 0;
    CharacterStyle style;
  };

  std::string Plain() const;

  std::vector<Character> characters;
  std::vector<std::string> links;
};

// A tag that is never closed lasts to the end. Bytes that are no UTF-8 become replacement characters.
RichText ParseMarkup(std::string_view markup);

}  // namespace Engine
