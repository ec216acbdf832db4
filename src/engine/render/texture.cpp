/*
 * Sizes the zeroed pixels in std::size_t, so that large dimensions don't overflow int.
 */
#include "engine/render/texture.h"

inline namespace Engine {

Texture::Texture(int width, int height)
    : pixels(static_cast<std::size_t>(width) * height), width_(width), height_(height) {}

}  // namespace Engine
