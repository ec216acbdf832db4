/*
 * Draws the batches of a view in list order, with a shader variant chosen by whether the material
 * has a texture and the mesh has treads. A mesh is copied into GL buffers on its first draw, and a
 * variant is compiled when it is first needed. With instancing, all instances are uploaded once
 * before the loop and each batch aims its attributes at its own slice. Without it, each instance
 * is a draw call with its values set as constant attributes. Both ways fill the same shader
 * inputs, so the shaders are the same for both.
 */
#include "engine/gl/mesh_pass.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

inline namespace Engine {
namespace Gl {
namespace {

using Instance = ViewDrawList::Instance;

// Light and haze are worked out for each vertex, and textures and treads are compiled in only where they are
// used: software GL pays dearly for every pixel.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 glowAndTread;
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec2 flashAndTreadShift;

uniform mat4 viewProjection;
uniform vec4 eye, toKey, keyColor, skyColor, groundColor, hazeColor, hazeRange;
uniform vec4 materialColor, damageColor, uvScaleAndOffset;
uniform vec4 mode;  // x: unlit; y: covers what lies behind it

out vec4 shade;
#if TEXTURED
out vec2 texel;
#endif
#if TREADS
out vec2 stripe;
#endif

void main() {
  vec4 local = vec4(position, 1.0);
  vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
  vec3 facing = vec3(dot(row0.xyz, normal), dot(row1.xyz, normal), dot(row2.xyz, normal));
  facing *= inversesqrt(dot(facing, facing) + 1e-12);
  gl_Position = viewProjection * vec4(world, 1.0);

  vec3 light = mix(groundColor.rgb, skyColor.rgb, facing.y * 0.5 + 0.5) +
               keyColor.rgb * max(dot(facing, toKey.xyz), 0.0);
  vec4 surface = color * tint * materialColor;
  vec3 lit = surface.rgb * mix(light, vec3(1.0), max(glowAndTread.x, mode.x));
  lit = mix(lit, damageColor.rgb, flashAndTreadShift.x * damageColor.a);
  float haze = hazeColor.a * clamp((distance(world, eye.xyz) - hazeRange.x) * hazeRange.y, 0.0, 1.0);
  shade = vec4(mix(lit, hazeColor.rgb * mode.y, haze), 1.0) * surface.a;
  shade.a *= mode.y;
#if TEXTURED
  texel = uv * uvScaleAndOffset.xy + uvScaleAndOffset.zw;
#endif
#if TREADS
  stripe = vec2((position.z - position.y) * 4.0 - flashAndTreadShift.y, glowAndTread.y * 0.55);
#endif
}
)";

// The colour in shade is already multiplied by its alpha, so the sampled colour has to be
// multiplied by its own alpha as well. A stripe darkens where the fraction of stripe.x is 0.5 or
// more: a tread of 1 arrives as 0.55 and leaves 45% of the colour.
constexpr std::string_view kFragmentShader = R"(
in vec4 shade;
#if TEXTURED
in vec2 texel;
uniform sampler2D image;
#endif
#if TREADS
in vec2 stripe;
#endif
out vec4 pixel;

void main() {
  pixel = shade;
#if TEXTURED
  vec4 sampled = texture(image, texel);
  pixel *= vec4(sampled.rgb * sampled.a, sampled.a);
#endif
#if TREADS
  pixel.rgb *= 1.0 - stripe.y * step(0.5, fract(stripe.x));
#endif
}
)";

// The values must match the layout locations in the vertex shader. The order counts too, since
// kRow0 to kFlashAndShift are the inputs per instance and are looped over as one range.
enum Location : GLuint {
  kPosition,
  kNormal,
  kUv,
  kColor,
  kGlowAndTread,
  kRow0,
  kRow1,
  kRow2,
  kTint,
  kFlashAndShift
};

void SetUniforms(const Program& program, const ViewDrawList& view, const Material& material) {
  const Lighting& lighting = view.lighting;
  program.Use();
  program.Set("viewProjection", view.viewProjection);
  program.Set("eye", Vec4(view.eye, 0));
  // The shader takes the dot product of this with the normal, so it has to be a unit vector that
  // points back towards the light.
  program.Set("toKey", Vec4(-Normalized(lighting.keyDirection), 0));
  program.Set("keyColor", lighting.keyColor);
  program.Set("skyColor", lighting.skyColor);
  program.Set("groundColor", lighting.groundColor);
  program.Set("hazeColor", lighting.hazeColor);
  // The shader multiplies by the inverse of the range. Haze from 50 to 150 gives (50, 0.01), so a
  // vertex 100 away gets half of the haze colour's alpha. The floor of 0.001 prevents a division
  // by zero when start and end are equal.
  program.Set("hazeRange",
              Vec4(lighting.hazeStart, 1 / std::max(lighting.hazeEnd - lighting.hazeStart, 1e-3f), 0, 0));
  program.Set("materialColor", material.color);
  program.Set("damageColor", material.damageColor);
  program.Set("uvScaleAndOffset", Vec4(material.mainTextureScale, material.mainTextureOffset));
  // With x at 1 the light is replaced by plain white. With y at 0, for additive materials, the
  // output alpha is 0 and haze fades the colour to black, so that a distant glow adds nothing
  // instead of adding haze colour.
  program.Set("mode", Vec4(material.shading == Shading::Unlit, material.blend != Blend::Additive, 0, 0));
}

// Expects the vertex array of the mesh to be bound. With an attribute array disabled, GL reads the
// constant set by glVertexAttrib for all vertices of the draw.
void DrawOneByOne(GLsizei indexCount, std::span<const Instance> instances) {
  for (GLuint location = kRow0; location <= kFlashAndShift; ++location) glDisableVertexAttribArray(location);
  for (const Instance& instance : instances) {
    for (GLuint row = 0; row < 3; ++row) glVertexAttrib4fv(kRow0 + row, &instance.rows[row].x);
    glVertexAttrib4fv(kTint, &instance.tint.r);
    glVertexAttrib2f(kFlashAndShift, instance.damageBlend, instance.treadShift);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
  }
}

}  // namespace

// One vertex with a tread above 0 is enough to give the whole mesh the shader variant with treads.
MeshPass::Uploaded::Uploaded(const Mesh& mesh)
    : indexCount(static_cast<GLsizei>(mesh.indices.size())),
      hasTreads(
          std::ranges::any_of(mesh.vertices, [](const Mesh::Vertex& vertex) { return vertex.tread > 0; })) {
  using Vertex = Mesh::Vertex;
  // Has to come first: the vertex array records the index buffer, and for each attribute the array
  // buffer bound at the time it is described.
  glBindVertexArray(layout);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
  Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
  FloatAttribute<Vertex>(kPosition, 3, offsetof(Vertex, position));
  FloatAttribute<Vertex>(kNormal, 3, offsetof(Vertex, normal));
  FloatAttribute<Vertex>(kUv, 2, offsetof(Vertex, uv));
  PackedColorAttribute<Vertex>(kColor, offsetof(Vertex, color));
  // Reads two floats from glow on, so the tread must directly follow glow in the vertex.
  FloatAttribute<Vertex>(kGlowAndTread, 2, offsetof(Vertex, glow));
  // A divisor of 1 moves these inputs on once per instance instead of once per vertex. The vertex
  // array remembers it, while the pointers are set again for each batch in DrawInstanced.
  for (GLuint location = kRow0; location <= kFlashAndShift; ++location) glVertexAttribDivisor(location, 1);
}

void MeshPass::Draw(const ViewDrawList& view, bool instancing, TextureStore& textures) {
  if (instancing) Upload(GL_ARRAY_BUFFER, instances_, view.instances, GL_STREAM_DRAW);

  for (const ViewDrawList::Batch& batch : view.batches) {
    const Material& material = *batch.material;
    // The vertices are read only when there is no live copy, so changed geometry needs a new Mesh
    // object to reach the screen.
    const Uploaded& mesh = meshes_.Of(batch.mesh, *batch.mesh);
    SetUniforms(ProgramFor(material.mainTexture != nullptr, mesh.hasTreads), view, material);
    if (material.mainTexture) textures.Bind(material.mainTexture.get());

    // See-through surfaces keep their back faces and do not write depth, or they would hide what
    // is drawn behind them later.
    const bool solid = material.blend == Blend::Opaque;
    SetEnabled(GL_BLEND, !batch.opaque());
    SetEnabled(GL_CULL_FACE, solid);
    glDepthMask(solid);
    // A mirroring transform reverses the winding of the triangles. Without the switch, culling
    // would remove the sides that face the eye.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(mesh.layout);
    if (instancing) {
      DrawInstanced(mesh, batch);
    } else {
      DrawOneByOne(mesh.indexCount,
                   std::span(view.instances).subspan(batch.firstInstance, batch.instanceCount));
    }
  }
}

const Program& MeshPass::ProgramFor(bool textured, bool treads) {
  // Slot 0 is plain, 1 textured, 2 with treads and 3 both.
  std::optional<Program>& program = programs_[textured + 2 * treads];
  if (!program) {
    // The d format prints a bool as 0 or 1, where the default would print a word that #if cannot
    // use as intended. If the constructor throws, the slot stays empty and the next call tries
    // again.
    program.emplace(kVertexShader, kFragmentShader,
                    fmt::format("#define TEXTURED {:d}\n#define TREADS {:d}", textured, treads));
  }
  return *program;
}

void MeshPass::DrawInstanced(const Uploaded& mesh, const ViewDrawList::Batch& batch) const {
  // GL ES 3.0 cannot start a draw at a later instance, so the attributes start there instead.
  const std::size_t first = batch.firstInstance * sizeof(Instance);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // The rows have to be the first member of Instance. For firstInstance 10, row 2 starts at 10 *
  // sizeof(Instance) + 2 * sizeof(Vec4) bytes.
  for (GLuint row = 0; row < 3; ++row) FloatAttribute<Instance>(kRow0 + row, 4, first + row * sizeof(Vec4));
  FloatAttribute<Instance>(kTint, 4, first + offsetof(Instance, tint));
  // Reads damageBlend and treadShift as one pair, so they must stay neighbours in that order.
  FloatAttribute<Instance>(kFlashAndShift, 2, first + offsetof(Instance, damageBlend));
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.instanceCount));
}

}  // namespace Gl
}  // namespace Engine
