/*
 * Keeps the world's RenderSystem told of what there is to draw. Enabled mesh renderers stand in
 * its list until they are disabled, while the Graphics calls append to its loose meshes, which
 * must be queued anew each frame.
 */
#include "engine/render/renderer.h"

#include "engine/core/scene_object.h"
#include "engine/render/render_system.h"

inline namespace Engine {
namespace {

void AddLooseMeshes(const Asset<Mesh>& mesh, const Asset<Material>& material,
                    std::span<const Mat4> transforms, Color tint) {
  if (!mesh || !material) return;
  auto& system = WorldState<RenderSystem>();
  // The start is read before the transforms are appended: with 5 already queued, 3 more are
  // recorded as first 5, count 3.
  system.looseMeshes.push_back({mesh, material, tint, system.looseTransforms.size(), transforms.size()});
  system.looseTransforms.insert(system.looseTransforms.end(), transforms.begin(), transforms.end());
}

}  // namespace

MeshRenderer::MeshRenderer(Asset<Mesh> mesh, Asset<Material> material)
    : mesh(std::move(mesh)), material(std::move(material)) {}

Bounds MeshRenderer::localBounds() const { return mesh ? mesh->bounds : Bounds{}; }

Material* MeshRenderer::OwnMaterial() {
  if (!material) return nullptr;
  // The copy is made on the first call and again after someone assigns another material; otherwise
  // the same one is returned. Both pointers take the new copy, so the next call finds them equal.
  if (material != ownMaterial_) material = ownMaterial_ = std::make_shared<Material>(*material);
  return ownMaterial_.get();
}

void MeshRenderer::OnEnable() { WorldState<RenderSystem>().meshRenderers.Add(*this, place_); }
void MeshRenderer::OnDisable() { WorldState<RenderSystem>().meshRenderers.Remove(place_); }

bool Graphics::SupportsInstancing() { return WorldState<RenderSystem>().supportsInstancing; }
void Graphics::SetSupportsInstancing(bool supported) {
  WorldState<RenderSystem>().supportsInstancing = supported;
}

void Graphics::DrawMesh(const Asset<Mesh>& mesh, const Asset<Material>& material, const Mat4& transform,
                        Color tint) {
  AddLooseMeshes(mesh, material, {&transform, 1}, tint);
}

void Graphics::DrawMeshInstanced(const Asset<Mesh>& mesh, const Asset<Material>& material,
                                 std::span<const Mat4> transforms) {
  AddLooseMeshes(mesh, material, transforms, Color::White());
}

void SetMeshOpacity(SceneObject& object, float opacity) {
  object.Visit([&](SceneObject& part) {
    for (MeshRenderer* renderer : part.GetAll<MeshRenderer>()) renderer->properties.tint.a = opacity;
  });
}

}  // namespace Engine
