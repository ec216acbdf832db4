// What every model built in code needs: a few shared shapes, and a way to hang a mesh on an object.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"

namespace Content {

// Lays a round primitive, which stands along y, along z or along x.
inline constexpr Vec3 kAlongZ{90, 0, 0};
inline constexpr Vec3 kAlongX{0, 0, 90};

constexpr Surface Glowing(Color color) { return {color, 1}; }

using Sculpt = std::function<void(MeshBuilder&)>;

Asset<Mesh> MakeMesh(const Sculpt& sculpt);
// Made once for all who ask by that key.
Asset<Mesh> SharedMesh(std::string_view key, const Sculpt& sculpt);

// A new child that shows the mesh.
MeshRenderer& AddPart(SceneObject& parent, std::string name, Asset<Mesh> mesh,
                      const Placement& placement = {});

// A flat patch facing +z, for eyes, stripes and markings: a sixth of the triangles of a box.
void Decal(MeshBuilder& b, Vec2 size, Surface surface, const Placement& placement);

}  // namespace Content
