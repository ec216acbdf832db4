// The components that put something into the 3D picture. Disabling one hides it.
#pragma once

#include <memory>
#include <span>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

inline namespace Engine {

class Renderer : public Component {
 public:
  // In the object's own space.
  virtual Bounds localBounds() const = 0;

 protected:
  ListPlace place_;

 private:
  friend class FrameFiller;

  // The last draw list for which it was found below a camera's subject.
  std::uint64_t previewedIn_ = 0;
};

class MeshRenderer final : public Renderer {
 public:
  explicit MeshRenderer(Asset<Mesh> mesh, Asset<Material> material = Material::Lit());

  Bounds localBounds() const override;
  // A copy of the material that this renderer alone draws with from now on; null when it has none.
  Material* OwnMaterial();

  Asset<Mesh> mesh;
  Asset<Material> material;
  MaterialProperties properties;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> ownMaterial_;
};

// Meshes without an object, drawn in this frame only, on the default layer.
namespace Graphics {

bool SupportsInstancing();
// Without instancing every mesh costs a draw call of its own.
void SetSupportsInstancing(bool supported);
void DrawMesh(const Asset<Mesh>& mesh, const Asset<Material>& material, const Mat4& transform,
              Color tint = Color::White());
void DrawMeshInstanced(const Asset<Mesh>& mesh, const Asset<Material>& material,
                       std::span<const Mat4> transforms);

}  // namespace Graphics

// An animation setter: the alpha of the tint of every mesh renderer at or below the object.
void SetMeshOpacity(SceneObject& object, float opacity);

}  // namespace Engine
