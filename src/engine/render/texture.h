// Pixels that the backend uploads when they are first drawn, and again when they have changed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"

inline namespace Engine {

class Texture {
 public:
  // Transparent.
  Texture(int width, int height);
  Texture(Texture&&) = default;
  Texture& operator=(Texture&&) = default;

  int width() const { return width_; }
  int height() const { return height_; }
  // Lives exactly as long as the texture, so that the backend can tell when its own copy is no longer needed.
  const std::shared_ptr<const void>& identity() const { return identity_; }

  // Packed colours, row by row; texture coordinate (0, 0) is the first pixel. Empty for a render texture.
  std::vector<std::uint32_t> pixels;
  // Whoever writes `pixels` after they may have been drawn raises this.
  std::uint32_t revision = 0;
  // Empty, or the revision in which each row was last written: then only the newer rows are uploaded again.
  std::vector<std::uint32_t> rowRevisions;
  bool repeat = false;

 protected:
  struct WithoutPixels {};
  Texture(int width, int height, WithoutPixels) : width_(width), height_(height) {}

 private:
  int width_;
  int height_;
  std::shared_ptr<const void> identity_ = std::make_shared<char>();
};

// What a camera draws into in place of the screen, with a depth buffer. Row 0 is the bottom of the picture
// and its colours are premultiplied. It holds the picture only in frames in which the canvas shows it.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height, WithoutPixels{}) {}
};

}  // namespace Engine
