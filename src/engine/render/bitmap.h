// A freshly rasterised picture, on its way into a texture.
#pragma once

#include <cstdint>
#include <vector>

inline namespace Engine {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // packed and premultiplied, from the top row down

  bool empty() const { return pixels.empty(); }
  std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace Engine
