/*
 * Turns sculpt callbacks into mesh assets and hangs them on scene objects: MakeMesh builds a new
 * mesh on each call, SharedMesh one for each key.
 */
#include "content/models/parts.h"

namespace Content {
namespace {

Mesh Sculpted(const Sculpt& sculpt) {
  MeshBuilder b;
  sculpt(b);
  return b.Build();
}

}  // namespace

Asset<Mesh> MakeMesh(const Sculpt& sculpt) { return MakeAsset(Sculpted(sculpt)); }

// The key alone picks the mesh, so two different sculpts must never use the same key.
Asset<Mesh> SharedMesh(std::string_view key, const Sculpt& sculpt) {
  return Resources::Cached(key, [&] { return Sculpted(sculpt); });
}

MeshRenderer& AddPart(SceneObject& parent, std::string name, Asset<Mesh> mesh, const Placement& placement) {
  SceneObject& part = parent.AddChild(std::move(name));
  part.SetLocalPosition(placement.at);
  part.SetLocalEulerAngles(placement.turn);
  part.SetLocalScale(placement.scale);
  return part.Add<MeshRenderer>(std::move(mesh));
}

void Decal(MeshBuilder& b, Vec2 size, Surface surface, const Placement& placement) {
  b.Group(placement, [&] { b.Quad(size, surface, {.turn = kAlongZ}); });
}

}  // namespace Content
