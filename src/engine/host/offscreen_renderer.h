// Takes pictures of the current world with no display, for tools and tests.
#pragma once

#include <filesystem>

#include "engine/gl/gl_backend.h"
#include "engine/host/gl_window.h"

inline namespace Engine {

// One at a time; it serves any number of worlds. Failures throw std::runtime_error with a plain line.
class OffscreenRenderer {
 public:
  OffscreenRenderer();

  // The frame as it stands, at the platform's screen size. Row 0 is the top.
  Texture Capture();
  void SavePng(const std::filesystem::path& file);

 private:
  GlWindow window_;
  GlBackend backend_;
};

}  // namespace Engine
