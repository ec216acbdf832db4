/*
 * Draws the current world's frame into a picture in memory and can write that picture out as a
 * PNG.
 */
#include "engine/host/offscreen_renderer.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

inline namespace Engine {

// The window only carries the context; pictures are drawn into targets of their own.
OffscreenRenderer::OffscreenRenderer() : window_(GlWindow::Kind::Offscreen, "", {1, 1}) {}

Texture OffscreenRenderer::Capture() {
  FrameDrawList frame;
  FillFrameDrawList(frame);
  return backend_.DrawToPicture(frame);
}

void OffscreenRenderer::SavePng(const std::filesystem::path& file) {
  Texture picture = Capture();
  // The surface borrows the pixels without copying them, so `picture` must outlive it; being
  // declared first, it is destroyed last. A row takes width * 4 bytes, as each pixel has four
  // channels of one byte.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width(), picture.height(), 32,
                                         picture.width() * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace Engine
