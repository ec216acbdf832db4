/*
 * Copies each bitmap into the last page, on shelves that fill from left to right, and returns
 * where it landed as uv. Add asks FindShelf for room and starts a page when there is none. AddPage
 * in turn calls Add for its white pixel, which a fresh page has room for.
 */
#include "engine/canvas/drawing/atlas.h"

#include <algorithm>
#include <utility>

inline namespace Engine {
namespace {

constexpr int kShelfStep = 8;

}  // namespace

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  // The edge pixels are repeated all around, so that filtering never reaches a neighbour.
  const int width = bitmap.width + 2;
  const int height = bitmap.height + 2;
  if (pages_.empty() || !FindShelf(width, height)) AddPage();
  // Looked up again, as AddPage may have changed the page. If it did not run, this finds the shelf
  // that the first call found or opened.
  Shelf& shelf = *FindShelf(width, height);
  const int left = std::exchange(shelf.used, shelf.used + width);

  Texture& texture = *pages_.back().texture;
  for (int y = 0; y < height; ++y) {
    const int row = std::clamp(y - 1, 0, bitmap.height - 1);
    for (int x = 0; x < width; ++x) {
      texture.pixels[(shelf.top + y) * kPageSide + left + x] =
          bitmap.at(std::clamp(x - 1, 0, bitmap.width - 1), row);
    }
  }
  std::fill_n(texture.rowRevisions.begin() + shelf.top, height, ++texture.revision);

  // Skips the repeated edge. A 20 by 6 bitmap at left 3 and top 0 gets uv from (4, 7) to (24, 1),
  // over 2048.
  const Vec2 topLeft(left + 1, shelf.top + 1);
  return {&texture,
          {(topLeft + Vec2(0, bitmap.height)) / float(kPageSide),
           (topLeft + Vec2(bitmap.width, 0)) / float(kPageSide)}};
}

bool Atlas::IsPage(const Texture* texture) const {
  return std::ranges::any_of(pages_, [&](const Page& page) { return page.texture.get() == texture; });
}

const Texture& Atlas::FirstPage() {
  if (pages_.empty()) AddPage();
  return *pages_.front().texture;
}

void Atlas::AddPage() {
  pages_.push_back({std::make_unique<Texture>(kPageSide, kPageSide)});
  // Must come before Add, which writes into the row revisions.
  pages_.back().texture->rowRevisions.resize(kPageSide);
  Add({1, 1, {Color::White().Packed()}});
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
  std::vector<Shelf>& shelves = pages_.back().shelves;
  // Rounds up to a multiple of 8, so heights of 9 to 16 share shelves of 16.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == shelfHeight && shelf.used + width <= kPageSide) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  return top + shelfHeight <= kPageSide ? &shelves.emplace_back(Shelf{top, shelfHeight}) : nullptr;
}

}  // namespace Engine
