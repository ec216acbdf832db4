// The GL side of textures and render textures.
#pragma once

#include <cstdint>

#include "engine/gl/mirror_cache.h"
#include "engine/gl/render_target.h"
#include "engine/render/texture.h"

inline namespace Engine {

namespace Gl {

class TextureStore {
 public:
  TextureStore();

  // Uploads it first when it is new or has changed. None binds white.
  void Bind(const Texture* texture);
  const RenderTarget& TargetOf(const Texture& renderTexture);
  void DropExpired();

 private:
  struct Uploaded {
    explicit Uploaded(const Texture& texture);

    Image image;
    std::uint32_t revision;
  };

  Texture white_{1, 1};
  MirrorCache<Uploaded> uploaded_;
  MirrorCache<RenderTarget> targets_;
};

}  // namespace Gl

}  // namespace Engine
