#include "engine/canvas/drawing/canvas_painter.h"

#include "engine/core/world.h"

inline namespace Engine {
namespace {

using Vertex = CanvasPainter::Vertex;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const Vec4 color = Lerp(glm::unpackUnorm4x8(a.color), glm::unpackUnorm4x8(b.color), t);
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), glm::packUnorm4x8(color)};
}

// The part of a convex polygon in a half plane.
std::vector<Vertex> Clipped(const std::vector<Vertex>& polygon, const CanvasPainter::HalfPlane& plane,
                            const Affine& toLocal) {
  const auto depth = [&](const Vertex& v) {
    return glm::dot(toLocal(v.position) - plane.point, plane.normal);
  };
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float a = depth(from);
    const float b = depth(to);
    if (a >= 0) kept.push_back(from);
    if ((a >= 0) != (b >= 0)) kept.push_back(Between(from, to, a / (a - b)));
  }
  return kept;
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

  pictures.BeginFrame();
  CanvasPainter painter(list, pictures);
  for (const PlacedGraphic& placed : graphics) painter.Paint(placed);
}

void CanvasPainter::Paint(const PlacedGraphic& placed) {
  placed_ = &placed;
  firstIndex_ = list_.indices.size();
  placed.graphic->Paint(*this);
  CloseBatch();
}

Color CanvasPainter::Faded(Color color) const {
  return color.WithAlpha(1) * Clamp01(color.a * placed_->graphic->color.a * placed_->alpha);
}

void CanvasPainter::Use(const Texture& texture) {
  if (!list_.batches.empty() && list_.batches.back().texture == &texture &&
      list_.batches.back().clip == placed_->clip) {
    return;
  }
  CloseBatch();
  list_.batches.push_back({&texture, placed_->clip, static_cast<std::uint32_t>(list_.indices.size())});
}

void CanvasPainter::UsePlainColor() {
  const Texture* current = list_.batches.empty() ? nullptr : list_.batches.back().texture;
  Use(pictures.atlas.IsPage(current) ? *current : pictures.atlas.FirstPage());
}

void CanvasPainter::AddRect(const Affine& toScreen, const Rect& rect, const Rect& uv, std::uint32_t color) {
  const std::uint32_t first = vertexCount();
  AddVertex({toScreen(rect.min), uv.min, color});
  AddVertex({toScreen({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, color});
  AddVertex({toScreen(rect.max), uv.max, color});
  AddVertex({toScreen({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, color});
  AddQuad(first, first + 1, first + 2, first + 3);
}

void CanvasPainter::KeepOnly(std::span<const Piece> pieces) {
  const Affine toLocal = toScreen().Inverse();
  const std::vector<std::uint32_t> whole(list_.indices.begin() + firstIndex_, list_.indices.end());
  list_.indices.resize(firstIndex_);

  for (const Piece& piece : pieces) {
    for (std::size_t i = 0; i < whole.size(); i += 3) {
      std::vector polygon{list_.vertices[whole[i]], list_.vertices[whole[i + 1]],
                          list_.vertices[whole[i + 2]]};
      for (const HalfPlane& plane : piece) polygon = Clipped(polygon, plane, toLocal);

      const std::uint32_t first = vertexCount();
      for (const Vertex& vertex : polygon) AddVertex(vertex);
      for (std::uint32_t last = first + 2; last < vertexCount(); ++last) {
        list_.indices.insert(list_.indices.end(), {first, last - 1, last});
      }
    }
  }
}

void CanvasPainter::CloseBatch() {
  if (list_.batches.empty()) return;
  CanvasDrawList::Batch& batch = list_.batches.back();
  batch.indexCount = static_cast<std::uint32_t>(list_.indices.size()) - batch.firstIndex;
  if (batch.indexCount == 0) list_.batches.pop_back();
}

}  // namespace Engine
