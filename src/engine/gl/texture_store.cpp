/*
 * Binds the GL image of a texture and keeps it up to date. A texture with pixels is uploaded on
 * first use, and after that only in the rows whose revision is newer than the copy's. One without
 * pixels counts as a render texture, and the picture of its RenderTarget is bound instead.
 */
#include "engine/gl/texture_store.h"

#include <algorithm>

inline namespace Engine {
namespace Gl {
namespace {

// A small render texture is drawn at twice its size, since the canvas may show it larger than it is.
constexpr int kSmallTarget = 128;

void UploadRowsNewerThan(std::uint32_t revision, const Texture& texture) {
  const auto isNewer = [&](int row) {
    return texture.rowRevisions.empty() || texture.rowRevisions[row] > revision;
  };
  // Joins neighbouring changed rows into one upload. If rows 2, 3 and 5 of 6 are newer, it sends
  // rows 2 and 3 together and then row 5. Without row revisions the whole picture goes at once.
  for (int first = 0, end = 0; first < texture.height(); first = ++end) {
    while (end < texture.height() && isNewer(end)) ++end;
    if (end == first) continue;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    &texture.pixels[first * texture.width()]);
  }
}

}  // namespace

TextureStore::Uploaded::Uploaded(const Texture& texture) : revision(texture.revision) {
  DefineImage(image, texture.width(), texture.height(), texture.pixels.data());
  // DefineImage has set clamping and left the image bound, so repeating is set over it here.
  if (!texture.repeat) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

TextureStore::TextureStore() { white_.pixels = {Color::White().Packed()}; }

void TextureStore::Bind(const Texture* texture) {
  if (!texture) texture = &white_;
  if (texture->pixels.empty()) return glBindTexture(GL_TEXTURE_2D, TargetOf(*texture).image());

  Uploaded& copy = uploaded_.Of(texture->identity(), *texture);
  glBindTexture(GL_TEXTURE_2D, copy.image);
  // A copy made just now already has the current revision, so it is not uploaded twice.
  if (copy.revision != texture->revision) UploadRowsNewerThan(copy.revision, *texture);
  copy.revision = texture->revision;
}

const RenderTarget& TextureStore::TargetOf(const Texture& renderTexture) {
  // The longer side decides: 100x60 becomes 200x120, while 129x60 stays as it is. The size counts
  // only when the target is made.
  const int scale = std::max(renderTexture.width(), renderTexture.height()) <= kSmallTarget ? 2 : 1;
  return targets_.Of(renderTexture.identity(), renderTexture.width() * scale, renderTexture.height() * scale);
}

void TextureStore::DropExpired() {
  uploaded_.DropExpired();
  targets_.DropExpired();
}

}  // namespace Gl
}  // namespace Engine
