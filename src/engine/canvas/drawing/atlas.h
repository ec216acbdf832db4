// Packs small pictures into a few large textures, so that most of the interface is drawn in one batch.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

inline namespace Engine {

// A picture in a texture. Rows run downwards, so the v of `uv.min`, its bottom left corner, is the larger.
struct TextureRegion {
  const Texture* texture = nullptr;
  Rect uv;
};

class Atlas {
 public:
  static constexpr int kPageSide = 2048;
  // Every page is white here, so that plain colour never ends a batch.
  static constexpr Vec2 kWhiteUv{1.5f / kPageSide, 1.5f / kPageSide};

  // The bitmap must be well below a page in size. A full page is followed by another.
  TextureRegion Add(const Bitmap& bitmap);
  // Ends every region.
  void Clear() { pages_.clear(); }

  int pageCount() const { return static_cast<int>(pages_.size()); }
  bool IsPage(const Texture* texture) const;
  const Texture& FirstPage();

 private:
  // A strip across the page for pictures of about one height.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  struct Page {
    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
  };

  void AddPage();
  // On the last page; null when that is full.
  Shelf* FindShelf(int width, int height);

  std::vector<Page> pages_;
};

}  // namespace Engine
