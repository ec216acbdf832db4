/*
 * Draws coloured, textured triangles with one program for two streams: effects, as quads from one
 * atlas, and the canvas, in batches with their own texture and clip. The constructor describes
 * each stream's vertex layout once, and the vertices are uploaded each time the stream is drawn.
 * Begin must come before indices are uploaded, since it binds the vertex array that holds the
 * index buffer binding.
 */
#include "engine/gl/sprite_pass.h"

#include <vector>

#include "engine/render/effect_atlas.h"

inline namespace Engine {
namespace Gl {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClipSpace;
out vec2 texel;
out vec4 shade;

void main() {
  gl_Position = toClipSpace * position;
  texel = uv;
  shade = color;
}
)";

constexpr std::string_view kFragmentShader = R"(
in vec2 texel;
in vec4 shade;
uniform sampler2D image;
out vec4 pixel;

void main() { pixel = texture(image, texel) * shade; }
)";

constexpr int kIndicesPerQuad = 6;

// The buffers may still be empty here. Only the buffer's name and the offsets are recorded, so
// later uploads to the same buffer are picked up.
template <class Vertex>
void DescribeVertices(const VertexArray& layout, const Buffer& vertices) {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  // The component count comes from the type of position, so one template serves both vertex types.
  // GL fills in a missing z with 0 and w with 1.
  FloatAttribute<Vertex>(0, decltype(Vertex::position)::length(), offsetof(Vertex, position));
  FloatAttribute<Vertex>(1, 2, offsetof(Vertex, uv));
  PackedColorAttribute<Vertex>(2, offsetof(Vertex, color));
}

}  // namespace

SpritePass::SpritePass() : program_(kVertexShader, kFragmentShader), effectAtlas_(EffectAtlas::Paint()) {
  DescribeVertices<ViewDrawList::EffectVertex>(effects_.layout, effects_.vertices);
  DescribeVertices<CanvasDrawList::Vertex>(canvas_.layout, canvas_.vertices);
}

void SpritePass::DrawEffects(const ViewDrawList& view, TextureStore& textures) {
  if (view.effects.empty()) return;
  Begin(effects_, view.viewProjection);
  ReserveEffectIndices(view.effects.size());
  Upload(GL_ARRAY_BUFFER, effects_.vertices, view.effects, GL_STREAM_DRAW);
  textures.Bind(&effectAtlas_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(view.effects.size() * kIndicesPerQuad), GL_UNSIGNED_INT,
                 nullptr);
}

void SpritePass::DrawCanvas(const CanvasDrawList& canvas, Vec2 screenSize, TextureStore& textures) {
  // Maps pixels to clip space, with the origin at the bottom left. On a screen 200 wide, x = 50
  // becomes 50 * 2 / 200 - 1 = -0.5.
  Begin(canvas_, ComposeMatrix({-1, -1, 0}, Quat(), {2.0f / screenSize, 1}));
  Upload(GL_ARRAY_BUFFER, canvas_.vertices, canvas.vertices, GL_STREAM_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, canvas_.indices, canvas.indices, GL_STREAM_DRAW);
  // The canvas is layered by draw order alone. The test is still off on return, so whoever draws
  // with depth next has to turn it on.
  glDisable(GL_DEPTH_TEST);

  glEnable(GL_SCISSOR_TEST);
  for (const CanvasDrawList::Batch& batch : canvas.batches) {
    const Rect clip = Rect{{}, screenSize}.Intersection(batch.clip);
    if (clip.empty()) continue;
    // Rounds both corners instead of one corner and the size, so that clips which share an edge at
    // 10.4 both put it at 10, with no gap or overlap.
    const glm::ivec2 corner = glm::round(clip.min);
    const glm::ivec2 size = glm::ivec2(glm::round(clip.max)) - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
    textures.Bind(batch.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(std::uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
}

void SpritePass::Begin(const Stream& stream, const Mat4& toClipSpace) const {
  program_.Use();
  program_.Set("toClipSpace", toClipSpace);
  glBindVertexArray(stream.layout);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
}

void SpritePass::ReserveEffectIndices(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  // The index pattern never changes, so the buffer only grows. Doubling makes rebuilds rare: 100
  // quads make room for 200, and the next rebuild comes at 201.
  indexedQuads_ = quads * 2;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t first = 0; first < indexedQuads_ * 4; first += 4) {
    // Two triangles share the diagonal from the first to the third vertex; the second quad gets 4,
    // 5, 6, 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  Upload(GL_ELEMENT_ARRAY_BUFFER, effects_.indices, indices, GL_STATIC_DRAW);
}

}  // namespace Gl
}  // namespace Engine
