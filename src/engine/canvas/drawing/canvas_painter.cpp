/*
 * Rebuilds the canvas draw list for a frame, by letting each visible graphic add its vertices and
 * indices through one CanvasPainter. Paint notes where the graphic's triangles start, and KeepOnly
 * and Record work on what was added since. Use opens a batch when the texture or clip changes, and
 * CloseBatch settles its index count. A batch can therefore run on through several graphics.
 */
#include "engine/canvas/drawing/canvas_painter.h"

#include <algorithm>

#include "engine/core/world.h"

inline namespace Engine {
namespace {

using Vertex = CanvasPainter::Vertex;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const Vec4 color = Lerp(glm::unpackUnorm4x8(a.color), glm::unpackUnorm4x8(b.color), t);
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), glm::packUnorm4x8(color)};
}

// The part of a convex polygon in a half plane, into `kept`.
void Clip(const std::vector<Vertex>& polygon, const CanvasPainter::HalfPlane& plane, const Affine& toLocal,
          std::vector<Vertex>& kept) {
  // Only the sign of a depth and the ratio of two are used, so the normal need not have length 1.
  const auto depth = [&](const Vertex& v) {
    return glm::dot(toLocal(v.position) - plane.point, plane.normal);
  };
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float a = depth(from);
    const float b = depth(to);
    if (a >= 0) kept.push_back(from);
    // The edge crosses the line here. Depths of 3 and -1 give t = 3 / 4. The signs differ, so the
    // divisor is not zero.
    if ((a >= 0) != (b >= 0)) kept.push_back(Between(from, to, a / (a - b)));
  }
}

// Kept from frame to frame.
struct Drawing {
  PictureCache pictures;
  std::vector<PlacedGraphic> graphics;
};

}  // namespace

void FillCanvasDrawList(CanvasDrawList& list) {
  auto& [pictures, graphics] = WorldState<Drawing>();
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  list.coversScreen = CollectVisibleGraphics(graphics);

  // Comes before any painting, since it may destroy textures that batches of this frame would
  // point to.
  pictures.BeginFrame();
  CanvasPainter painter(list, pictures);
  for (const PlacedGraphic& placed : graphics) painter.Paint(placed);
}

void CanvasPainter::Paint(const PlacedGraphic& placed) {
  placed_ = &placed;
  firstIndex_ = list_.indices.size();
  firstVertex_ = vertexCount();
  placed.graphic->Paint(*this);
  // The next graphic may still extend this batch: its count is then worked out again from its
  // first index.
  CloseBatch();
}

Color CanvasPainter::Faded(Color color) const {
  // Premultiplies. An opaque-coloured (1, 0.5, 0) at alpha 0.5, on a graphic of alpha 0.5 and a
  // group of 1, becomes (0.25, 0.125, 0) with alpha 0.25.
  return color.WithAlpha(1) * Clamp01(color.a * placed_->graphic->color.a * placed_->alpha);
}

void CanvasPainter::Use(const Texture& texture) {
  if (!list_.batches.empty() && list_.batches.back().texture == &texture &&
      list_.batches.back().clip == placed_->clip) {
    return;
  }
  // Must come before the push, because the count of the old batch runs to the present end of the
  // indices.
  CloseBatch();
  list_.batches.push_back({&texture, placed_->clip, static_cast<std::uint32_t>(list_.indices.size())});
}

void CanvasPainter::UsePlainColor() {
  // Staying on the current page, whichever it is, keeps the batch going. Without a batch this is
  // null, which is no page.
  const Texture* current = list_.batches.empty() ? nullptr : list_.batches.back().texture;
  Use(pictures.atlas.IsPage(current) ? *current : pictures.atlas.FirstPage());
}

void CanvasPainter::AddRect(const Affine& toScreen, const Rect& rect, const Rect& uv, std::uint32_t color) {
  const std::uint32_t first = vertexCount();
  Vertex* const corners = Extend(list_.vertices, 4);
  corners[0] = {toScreen(rect.min), uv.min, color};
  corners[1] = {toScreen({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, color};
  corners[2] = {toScreen(rect.max), uv.max, color};
  corners[3] = {toScreen({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, color};
  AddQuad(first, first + 1, first + 2, first + 3);
}

// Each piece is cut from the same original triangles, so pieces that overlap would draw their
// common part twice. The old vertices stay in the list, as the kept triangles still use them.
void CanvasPainter::KeepOnly(std::span<const Piece> pieces) {
  const Affine toLocal = toScreen().Inverse();
  whole_.assign(list_.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex_), list_.indices.end());
  list_.indices.resize(firstIndex_);
  if (whole_.empty()) return;
  // The table of sides starts at this vertex, so that it leaves out those of earlier graphics.
  const std::uint32_t lowest = std::ranges::min(whole_);

  for (const Piece& piece : pieces) {
    // Which side of each plane each corner lies on, worked out once for the triangles that share it. A
    // depth that is not a number drops the corner, as clipping does.
    const std::uint32_t everyPlane = piece.size() >= 32 ? ~0u : (1u << piece.size()) - 1;
    ahead_.assign(vertexCount() - lowest, 0);
    for (std::size_t v = 0; v < ahead_.size(); ++v) {
      const Vec2 point = toLocal(list_.vertices[lowest + v].position);
      for (std::size_t p = 0; p < piece.size() && p < 32; ++p) {
        if (glm::dot(point - piece[p].point, piece[p].normal) >= 0) ahead_[v] |= 1u << p;
      }
    }

    for (std::size_t i = 0; i < whole_.size(); i += 3) {
      // With two planes, corners of 1, 1 and 1 are all behind the second plane, and the triangle
      // is dropped. Corners of 3, 1 and 1 straddle it, and are clipped.
      const std::uint32_t a = ahead_[whole_[i] - lowest];
      const std::uint32_t b = ahead_[whole_[i + 1] - lowest];
      const std::uint32_t c = ahead_[whole_[i + 2] - lowest];
      // Most triangles of a fill lie wholly on one side, and keep their vertices.
      if (~(a | b | c) & everyPlane) continue;
      // Beyond 32 planes the bits do not cover them all, so the triangle goes on to be clipped.
      if (piece.size() <= 32 && (a & b & c) == everyPlane) {
        list_.indices.insert(list_.indices.end(), whole_.begin() + static_cast<std::ptrdiff_t>(i),
                             whole_.begin() + static_cast<std::ptrdiff_t>(i + 3));
        continue;
      }

      polygon_.assign(
          {list_.vertices[whole_[i]], list_.vertices[whole_[i + 1]], list_.vertices[whole_[i + 2]]});
      for (const HalfPlane& plane : piece) {
        Clip(polygon_, plane, toLocal, clipped_);
        std::swap(polygon_, clipped_);
      }

      const std::uint32_t first = vertexCount();
      for (const Vertex& vertex : polygon_) AddVertex(vertex);
      // A clipped triangle is still convex, so a fan from its first corner covers it: four corners
      // give two triangles. Fewer than three give none.
      for (std::uint32_t last = first + 2; last < vertexCount(); ++last) {
        list_.indices.insert(list_.indices.end(), {first, last - 1, last});
      }
    }
  }
}

void CanvasPainter::Record(PaintedTriangles& painted) const {
  painted.vertices.assign(list_.vertices.begin() + firstVertex_, list_.vertices.end());
  painted.indices.clear();
  for (std::size_t i = firstIndex_; i < list_.indices.size(); ++i) {
    // Counted from the graphic's first vertex, so that Replay can put them anywhere: 103 after a
    // start at 100 is stored as 3, and becomes 243 when replayed at 240. The positions are already
    // on the screen, so they hold only for the same transform.
    painted.indices.push_back(list_.indices[i] - firstVertex_);
  }
}

void CanvasPainter::Replay(const PaintedTriangles& painted) {
  const std::uint32_t first = vertexCount();
  list_.vertices.insert(list_.vertices.end(), painted.vertices.begin(), painted.vertices.end());
  std::uint32_t* const indices = Extend(list_.indices, painted.indices.size());
  for (std::size_t i = 0; i < painted.indices.size(); ++i) indices[i] = first + painted.indices[i];
}

void CanvasPainter::CloseBatch() {
  if (list_.batches.empty()) return;
  CanvasDrawList::Batch& batch = list_.batches.back();
  batch.indexCount = static_cast<std::uint32_t>(list_.indices.size()) - batch.firstIndex;
  // A batch that drew nothing is dropped, and Use can then go on with the one before it.
  if (batch.indexCount == 0) list_.batches.pop_back();
}

}  // namespace Engine
