// A picture off the screen, with a depth buffer and smoothed edges.
#pragma once

#include "engine/gl/gl_objects.h"

inline namespace Engine {

namespace Gl {

// Binds `image` and gives it that size, with linear filtering. Without pixels its content is undefined.
void DefineImage(const Image& image, int width, int height, const void* pixels);

class RenderTarget {
 public:
  // Throws std::runtime_error when the driver cannot make one of that size.
  RenderTarget(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Holds the picture after Resolve.
  const Image& image() const { return image_; }

  void Bind() const;
  // Leaves the finished picture bound for reading.
  void Resolve() const;

 private:
  int width_;
  int height_;
  Renderbuffer colorSamples_;
  Renderbuffer depthSamples_;
  Framebuffer sampled_;
  Image image_;
  Framebuffer resolved_;
};

}  // namespace Gl

}  // namespace Engine
