// What a graphic adds its triangles through: it keeps the batches of the draw list.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/drawing/picture_cache.h"
#include "engine/canvas/graphic.h"
#include "engine/render/canvas_draw_list.h"

inline namespace Engine {

class CanvasPainter {
 public:
  using Vertex = CanvasDrawList::Vertex;

  // The side of a line that its normal points to, in the graphic's own space.
  struct HalfPlane {
    Vec2 point;
    Vec2 normal;
  };
  // A convex part of the plane: what lies in all of them.
  using Piece = std::vector<HalfPlane>;

  CanvasPainter(CanvasDrawList& list, PictureCache& pictures) : pictures(pictures), list_(list) {}

  void Paint(const PlacedGraphic& placed);

  const Affine& toScreen() const { return placed_->toScreen; }
  // The opacity of the graphic's groups.
  float alpha() const { return placed_->alpha; }
  float canvasScale() const { return placed_->canvasScale; }
  // False too where a size or a position is not a number, as a bar of 0 out of 0 has it.
  bool Sees(const Rect& area) const {
    const Rect part = placed_->VisiblePartOf(area);
    return part.width() > 0 && part.height() > 0;
  }
  // Tinted by the graphic's colour, faded with its groups, and premultiplied.
  Color Tinted(Color color) const { return Faded(color * placed_->graphic->color.WithAlpha(1)); }
  // The same with only the alpha of the graphic's colour.
  Color Faded(Color color) const;

  // Chooses the texture of the triangles that follow.
  void Use(const Texture& texture);
  // Chooses any that is white at Atlas::kWhiteUv.
  void UsePlainColor();

  std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(list_.vertices.size()); }
  void AddVertex(const Vertex& vertex) { list_.vertices.push_back(vertex); }
  // Of vertices in order around it.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    std::uint32_t* const quad = Extend(list_.indices, 6);
    quad[0] = a;
    quad[1] = b;
    quad[2] = c;
    quad[3] = a;
    quad[4] = c;
    quad[5] = d;
  }
  void AddRect(const Affine& toScreen, const Rect& rect, const Rect& uv, std::uint32_t color);

  // Room for up to `count` rectangles of the chosen texture, which PutRect fills: the lists grow once for all
  // of them, where AddRect grows them for each, and a text adds thousands of glyphs a frame. EndRects gives
  // back the room that was not filled, and comes before the next Use or anything else that adds.
  void BeginRects(std::size_t count) {
    roomVertex_ = vertexCount();
    roomIndex_ = list_.indices.size();
    Extend(list_.vertices, 4 * count);
    Extend(list_.indices, 6 * count);
  }
  void PutRect(const Affine& toScreen, const Rect& rect, const Rect& uv, std::uint32_t color) {
    const std::uint32_t first = roomVertex_;
    Vertex* const corners = list_.vertices.data() + first;
    corners[0] = {toScreen(rect.min), uv.min, color};
    corners[1] = {toScreen({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, color};
    corners[2] = {toScreen(rect.max), uv.max, color};
    corners[3] = {toScreen({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, color};
    std::uint32_t* const quad = list_.indices.data() + roomIndex_;
    quad[0] = first;
    quad[1] = first + 1;
    quad[2] = first + 2;
    quad[3] = first;
    quad[4] = first + 2;
    quad[5] = first + 3;
    roomVertex_ += 4;
    roomIndex_ += 6;
  }
  void EndRects() {
    list_.vertices.resize(roomVertex_);
    list_.indices.resize(roomIndex_);
  }

  // Of what the graphic has added so far, which must be of one texture, keeps only what lies in the pieces.
  void KeepOnly(std::span<const Piece> pieces);

  // What the graphic has added so far, which must be of one texture.
  void Record(PaintedTriangles& painted) const;
  // Adds those triangles again, with the texture chosen.
  void Replay(const PaintedTriangles& painted);

  PictureCache& pictures;

 private:
  // Grows a list by so many elements, and gives the first of them. Lists keep their room from frame to
  // frame, so this only rarely allocates, and is cheaper than adding the elements one by one.
  template <class T>
  static T* Extend(std::vector<T>& list, std::size_t count) {
    list.resize(list.size() + count);
    return list.data() + (list.size() - count);
  }

  void CloseBatch();

  CanvasDrawList& list_;
  const PlacedGraphic* placed_ = nullptr;
  // Of the graphic that is being painted.
  std::size_t firstIndex_ = 0;
  std::uint32_t firstVertex_ = 0;
  // Where PutRect writes next.
  std::uint32_t roomVertex_ = 0;
  std::size_t roomIndex_ = 0;
  // Room for KeepOnly, kept through the frame so that clipping allocates nothing.
  std::vector<std::uint32_t> whole_;
  std::vector<std::uint32_t> ahead_;
  std::vector<Vertex> polygon_;
  std::vector<Vertex> clipped_;
};

}  // namespace Engine
